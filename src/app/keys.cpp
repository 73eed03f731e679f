// The keys: arrows turn the view a degree at a time, R draws a new orbit,
// Esc and Q end the program.
#include <cstdlib>

#include <GL/freeglut.h>

#include "app.h"
#include "model.h"
#include "view.h"

static const int KEY_ESC = 27;

void thup()
{
	if (ith <= THMAX - 1)
		ith++;
	glutPostRedisplay();
}

void thdown()
{
	if (ith > 0)
		ith--;
	glutPostRedisplay();
}

void phup()
{
	if (iph <= PHMAX - 1)
		iph++;
	glutPostRedisplay();
}

void phdown()
{
	if (iph >= -PHMAX + 1)
		iph--;
	glutPostRedisplay();
}

void keyboard(unsigned char key, int, int)
{
	switch (key) {
	case KEY_ESC:
	case 'Q':
	case 'q':
		exit(0);
	case 'R':
	case 'r':
		get_orbit();
		glutPostRedisplay();
		break;
	}
}

void SpecialInput(int key, int, int)
{
	switch (key) {
	case GLUT_KEY_LEFT:
		phup();
		break;
	case GLUT_KEY_UP:
		thdown();
		break;
	case GLUT_KEY_RIGHT:
		phdown();
		break;
	case GLUT_KEY_DOWN:
		thup();
		break;
	}
}
