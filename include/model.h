// Attractor model: the integration step, orbit generation and the trajectory store.
#ifndef LORENZ_MODEL_H
#define LORENZ_MODEL_H

constexpr int NPTS = 30000;  // points kept in the trajectory store
constexpr int NSKIP = 1000;  // transient steps thrown away before recording
constexpr int KMAX = 32767;  // largest perturbation drawn per generation
constexpr double STEP = 0.005;  // the step h of every orbit

// The unperturbed start, which start_x(KMID) gives.
constexpr double X0 = 10.0, Y0 = 12.0, Z0 = 15.0;
constexpr int KMID = (KMAX + 1) / 2;

extern double r;   // the Lorenz parameter rho, set by the shell

extern double h;   // the step, 0.005
extern double h2;  // half the step
extern double h6;  // a sixth of the step

extern double xx[NPTS];  // trajectory store, in time order
extern double yy[NPTS];
extern double zz[NPTS];

// The Lorenz equations' rates at rr, grouped as every step evaluates them:
// the grouping fixes the doubles of the orbit.
inline void lorenz_rates(double rr, double px, double py, double pz,
                         double &fx, double &fy, double &fz)
{
	fx = 10.0 * (py - px);
	fy = (rr * px - px * pz) - py;
	fz = px * py - (8.0 * pz) / 3.0;
}

void rng(double x, double y, double z, double &xn, double &yn, double &zn);
void get_orbit();

double start_x(int k);  // perturbed starting x for k in 0..KMAX
void run_orbit(int k);  // one whole generation from the start given by k

#endif
