// The clipped line plotter.
#include "view.h"
