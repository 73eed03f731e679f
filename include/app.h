// Application shell: start-up, parameter entry, keys and reshape.
#ifndef LORENZ_APP_H
#define LORENZ_APP_H

#include "view.h"

constexpr double RLO = 19.99;   // lowest accepted r, itself accepted
constexpr double RHI = 150.01;  // highest accepted r, itself accepted
constexpr int TOKLEN = 15;      // characters of a typed r that are kept

// The prompt for r, without an argument, and the refusal of an r out of range.
constexpr char PROMPT[] = "Input parameter r (20<r<150,  24.74<r<145 preferred): ";
constexpr char REFUSAL[] = "r must be 20<r<150";

// The window's title, as the window manager, the page's tab and the scripts
// that find the window see it.
constexpr char TITLE[] = "Lorenz attrractor - projected view";
// The key help, printed once the window is up; its last line is the sign,
// for the scripts and tests, that the program is ready.
constexpr char HELP_ROTATE[] = "Arrow keys to rotate.";
constexpr char HELP_REDRAW[] = "R key to redraw.";

constexpr int THMAX = 90;   // elevation runs 0..THMAX: edge-on to straight down
constexpr int PHMAX = 360;  // azimuth runs -PHMAX..PHMAX, two whole turns

int inputs(const char *prompt, char *buf);
double read_r(int argc, char **argv);
bool r_ok(double v);
void Init();

void keyboard(unsigned char key, int x, int y);
void SpecialInput(int key, int x, int y);
void thup();
void thdown();
void phup();
void phdown();
void resize(int w, int h);

#endif
