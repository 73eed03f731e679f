// Attractor model: the integration step, orbit generation and the trajectory store.
#ifndef LORENZ_MODEL_H
#define LORENZ_MODEL_H

constexpr int NPTS = 30000;  // points kept in the trajectory store
constexpr int NSKIP = 1000;  // transient steps thrown away before recording
constexpr int KMAX = 32767;  // largest perturbation drawn per generation

extern double r;   // the Lorenz parameter rho, set by the shell

extern double h;   // the step, 0.005
extern double h2;  // half the step
extern double h6;  // a sixth of the step

extern double xx[NPTS];  // trajectory store, in time order
extern double yy[NPTS];
extern double zz[NPTS];

void rng(double x, double y, double z, double &xn, double &yn, double &zn);
void get_orbit();

double start_x(int k);  // perturbed starting x for k in 0..KMAX
void run_orbit(int k);  // one whole generation from the start given by k

#endif
