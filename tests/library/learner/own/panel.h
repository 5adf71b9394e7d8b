#error "a learner's own panel.h was taken for the turtle library's"
