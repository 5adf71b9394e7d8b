#error "a learner's own form.h was taken for the turtle library's"
