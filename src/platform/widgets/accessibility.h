#pragma once


namespace turtle {

// Tells screen readers what the program's own kinds of widget are: every window a frame
// named by its caption (Qt would call a plain widget window a filler), and a canvas a
// drawing with a description of what is drawn on it.
void installAccessibility();

} // namespace turtle
