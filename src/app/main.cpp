// The entry point: r, the window, the callbacks, then the event loop.
#include <cstdio>
#include <cstdlib>

#include <GL/freeglut.h>

#include "app.h"

static const int WIN_X = 100, WIN_Y = 100;  // requested top-left of the window

int main(int argc, char **argv)
{
	r = read_r(argc, argv);
	if (!r_ok(r)) {
		printf("%s", REFUSAL);
		fflush(stdout);
		exit(1);  // a refusal is a failure that a calling script can see
	}
	printf("r = %7.3f\n", r);
	start_view();

	glutInitWindowPosition(WIN_X, WIN_Y);
	glutInitWindowSize(CW, CH);
	glutInit(&argc, argv);
	glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
	glutCreateWindow(TITLE);
	glutDisplayFunc(display);
	glutReshapeFunc(resize);
	glutKeyboardFunc(keyboard);
	glutSpecialFunc(SpecialInput);
	Init();
	fflush(stdout);  // a reader on a pipe sees the help while the window is open
	glutMainLoop();
	exit(0);
}
