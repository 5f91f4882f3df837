// Textures in the screen picture. An instance is its file scaled into a box sizeX screen widths
// wide and sizeY screen widths times the height scale high (so a square stays square), the
// box's point (centreX, centreY) at the position given, turned by rotation whole turns and
// tinted by its alpha; a file that cannot be read as a PNG shows as the box in its colour.
#include "pictures/draw_textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void DrawTextures(cairo_t* cr, const World& world, int width, int height) {
    const HostState& host = world.host;
    std::vector<const TextureDraw*> draws;
    for (const TextureDraw& d : host.textureDraws) {
        draws.push_back(&d);
    }
    std::stable_sort(draws.begin(), draws.end(), [](const TextureDraw* a, const TextureDraw* b) {
        return a->level < b->level;
    });
    for (const TextureDraw* d : draws) {
        const double w = d->sizeX * width;
        const double h = d->sizeY * width * d->heightScale;
        if (!(w > 0 && h > 0 && w < 4.0 * width && h < 4.0 * height)) {
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, d->x * width, d->y * height);
        cairo_rotate(cr, d->rotation * 2.0 * std::numbers::pi);
        cairo_translate(cr, -d->centreX * w, -d->centreY * h);
        const std::string& file = host.textures[static_cast<std::size_t>(d->id - 1)];
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
            cairo_image_surface_get_width(image) > 0 && cairo_image_surface_get_height(image) > 0) {
            cairo_scale(cr, w / cairo_image_surface_get_width(image),
                        h / cairo_image_surface_get_height(image));
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint_with_alpha(cr, std::clamp(static_cast<double>(d->a), 0.0, 1.0));
        } else {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_set_source_rgba(cr, d->r, d->g, d->b, d->a);
            cairo_fill(cr);
        }
        cairo_surface_destroy(image);
        cairo_restore(cr);
    }
}
