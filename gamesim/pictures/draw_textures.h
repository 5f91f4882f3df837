// The screen picture's textures (draw_textures.cpp): each instance a plug-in drew through the
// host's drawTexture and still shown, lowest draw level first.
#pragma once

#include <cairo.h>

#include "world.h"

void DrawTextures(cairo_t* cr, const World& world, int width, int height);
