// The numbers of the attractor beside the model: the Lyapunov spectrum and
// the Kaplan-Yorke dimension, the fixed points and their stability, and the
// orbit diagram; the model's equations and step, no GL. Every number comes
// from +, -, *, / and sqrt alone, so that it is the same on every machine.
#ifndef LORENZ_NUMBERS_H
#define LORENZ_NUMBERS_H

#include <cstdio>
#include <vector>

constexpr int DIM = 3;                   // the system's dimension
constexpr double TRANSIENT = 100.0;      // time thrown away before anything is measured
constexpr double DEFAULT_TIME = 10000.0;  // the spectrum's default averaging time
constexpr double MIN_TIME = 1.0;         // the shortest averaging time accepted
constexpr double MAX_TIME = 1.0e6;       // the longest
constexpr int RENORM_STEPS = 10;         // steps between re-orthonormalisations
constexpr int RUNNING_STEPS = 200;       // steps between samples of the running estimate of λ1
constexpr int MAX_DIAGRAM = 100000;      // the most values of r in one orbit diagram

// One step of the model's at rr, the orbit's doubles the model's own; and
// the same step with three tangent vectors carried along its stages by the
// Jacobian (the step's own derivative).
void orbit_step(double rr, double p[DIM]);
void tangent_step(double rr, double p[DIM], double v[DIM][DIM]);

struct Start { double x, y, z; };
// The model's unperturbed start, (10, 12, 15).
Start model_start();

struct Spectrum {
	double lambda[DIM];            // largest first, per time unit
	double time;                   // the averaging time
	std::vector<double> running;   // λ1's estimate every RUNNING_STEPS steps
};
// Benettin's method: the orbit and three tangent vectors by the model's
// step, re-orthonormalised by Gram-Schmidt every RENORM_STEPS steps, after
// TRANSIENT; time is rounded down to whole renormalisation intervals.
Spectrum lyapunov(double rr, double time, Start from = model_start());

// j + (λ1 + ... + λj) / |λ(j+1)|, j the most exponents with a sum >= 0.
double kaplan_yorke(const double lambda[DIM]);

struct Eigenvalue { double re, im; };
struct FixedPoint {
	double point[DIM];
	Eigenvalue eigenvalues[DIM];  // of the Jacobian there, real ones first, largest first
	bool stable;                  // every real part below zero
};
// The origin, then C+ and C- for rr > 1.
std::vector<FixedPoint> fixed_points(double rr);

struct Maximum { double r, z; };
// The maxima of z over TRANSIENT + DIAGRAM_TIME for COUNT values of r from
// FROM to TO, the first TRANSIENT thrown away; each r from the model's
// start, so that each column stands alone and any part of the diagram can
// be computed apart, in any order.
constexpr double DIAGRAM_TIME = 50.0;
double diagram_r(double from, double to, int count, int i);
std::vector<Maximum> orbit_diagram_at(double rr);
std::vector<Maximum> orbit_diagram(double from, double to, int count);

// The numbers as the command prints them: in words a student reads, as one
// JSON object, and the orbit diagram as CSV (header r,z).
void write_words(FILE *out, double rr, const Spectrum &s, const std::vector<FixedPoint> &points);
void write_json(FILE *out, double rr, const Spectrum &s, const std::vector<FixedPoint> &points);
void write_csv(FILE *out, const std::vector<Maximum> &maxima);

// The natural logarithm from +, -, * and / alone: the same double everywhere.
double exact_log(double v);
constexpr double LN2 = 0.69314718055994530942;

#endif
