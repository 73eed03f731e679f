// The part of freeglut that lorenz uses, for the page (web/glut.cpp).
#ifndef LORENZ_WEB_FREEGLUT_H
#define LORENZ_WEB_FREEGLUT_H

#include <GL/gl.h>

#define FGAPIENTRY
// Both mode flags are 0, so combining them with | still gives 0.
#define GLUT_RGB 0
#define GLUT_SINGLE 0
// Arrow codes go to the glutSpecialFunc callback, not the keyboard one, since the numbers overlap
// with characters: 100 is also the letter d.
#define GLUT_KEY_LEFT 100
#define GLUT_KEY_UP 101
#define GLUT_KEY_RIGHT 102
#define GLUT_KEY_DOWN 103

#ifdef __cplusplus
extern "C" {
#endif

void glutInitWindowPosition(int x, int y);
void glutInitWindowSize(int width, int height);
void glutInit(int *argcp, char **argv);
void glutInitDisplayMode(unsigned int mode);
int glutCreateWindow(const char *title);
void glutDisplayFunc(void (*func)(void));
void glutReshapeFunc(void (*func)(int width, int height));
void glutKeyboardFunc(void (*func)(unsigned char key, int x, int y));
void glutSpecialFunc(void (*func)(int key, int x, int y));
// Only asks for a redraw; the display callback runs later, from glutMainLoop.
void glutPostRedisplay(void);
void glutMainLoop(void);

#ifdef __cplusplus
}
#endif

#endif
