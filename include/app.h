// Application shell: start-up, parameter entry, keys and reshape.
#ifndef LORENZ_APP_H
#define LORENZ_APP_H

#include "view.h"

constexpr double RLO = 19.99;   // lowest accepted r, itself accepted
constexpr double RHI = 150.01;  // highest accepted r, itself accepted
constexpr int TOKLEN = 15;      // characters of a typed r that are kept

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
