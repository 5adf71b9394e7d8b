# Python's turtle drawing the figure of course_figure.cpp, as fast as it goes: no animation
# (tracer(0)), one update() at the end, then the canvas saved as PostScript, Tk's only
# picture. Points are the C++ program's client pixels, moved to Python's centre and y up.
#   python3 course_figure.py FILE.eps
import sys
import turtle

screen = turtle.Screen()
turtle.tracer(0)
pen = turtle.Turtle()
pen.hideturtle()


def jump_to(x, y):
    pen.penup()
    pen.setposition(x - 232, 150 - y)
    pen.pendown()


for i in range(2000):
    jump_to(132 + (i % 50) * 4, 100 + (i // 50) * 2)
    pen.setheading(i * 7)
    pen.circle(50)
pen.fillcolor("orange")
for i in range(500):
    jump_to(20 + (i % 25) * 17, 20 + (i // 25) * 13)
    pen.setheading(0)
    pen.begin_fill()
    for side in range(4):
        pen.forward(10)
        pen.left(90)
    pen.end_fill()
for i in range(100):
    jump_to(10 + (i % 10) * 45, 40 + (i // 10) * 25)
    pen.write("turtle")
turtle.update()
screen.getcanvas().postscript(file=sys.argv[1])
