#pragma once
// OpenGL 3.3 core entry points. libGL (glvnd) exports them, for window and EGL contexts alike.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
