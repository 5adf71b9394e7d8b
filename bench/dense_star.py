# Python's turtle drawing the same dense star as dense_star.cpp, as fast as it goes: no
# animation (tracer(0)) and one update() at the end, after which every line is on screen.
#   python3 dense_star.py [MOVES]
import sys
import turtle

moves = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
screen = turtle.Screen()
turtle.tracer(0)
pen = turtle.Turtle()
pen.hideturtle()
for _ in range(moves):
    pen.forward(150)
    pen.left(144.0007)
turtle.update()
