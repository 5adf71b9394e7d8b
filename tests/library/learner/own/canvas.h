#error "a learner's own canvas.h was taken for the turtle library's"
