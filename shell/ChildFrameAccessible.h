#pragma once

// A document window as assistive technology sees it: a window named by its title, inside the
// main window's document area, which lists it among its children. (Qt's own reports the
// area's viewport as its parent, an object that lists no windows.) Installed once, before the
// first document window is made.
void InstallChildFrameAccessible();
