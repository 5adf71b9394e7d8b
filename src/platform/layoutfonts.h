#pragma once

// Makes the font the layouts ask for, "MS Sans Serif", available to them. On a screen of
// device pixel ratio 1 that is Wine's free bitmap rendition, exact to the pixel; on any
// other its strikes cannot be scaled, so the name stands for Wine's scalable Tahoma there,
// the face that took MS Sans Serif's place in dialogs, or the system's sans serif where
// neither is installed.
void loadLayoutFonts();
