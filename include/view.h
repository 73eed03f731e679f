// Projected view: view state and projection, the line plotter, the scene.
#ifndef LORENZ_VIEW_H
#define LORENZ_VIEW_H

#include "model.h"

static_assert(sizeof(int) == 4, "canvas coordinates are 32-bit");

constexpr int CW = 800;  // canvas width; columns 0..CW-1
constexpr int CH = 600;  // canvas height; rows 0..CH-1
constexpr int IXC0 = 400;  // canvas x of the model origin
constexpr int IYC0 = 500;  // canvas y of the model origin
constexpr int ITH0 = 10;   // start elevation, degrees
constexpr int IPH0 = 30;   // start azimuth, degrees

extern double scale;  // canvas pixels per model unit, 250 / r

extern int ith;  // elevation theta, 0..90 degrees
extern int iph;  // azimuth phi, -360..360 degrees
extern int ixc;  // canvas point of the model origin
extern int iyc;
extern double ct, st, cp, sp;  // cos and sin of theta and phi, per frame

void start_view();  // the start view, and scale for the current r
void set_trig();
void proj(double x, double y, double z, int &ix, int &iy);
void gline(int x1, int y1, int x2, int y2);
void display();

#endif
