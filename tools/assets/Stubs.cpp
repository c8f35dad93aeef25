/*
 * Fills flags and backdrops with one flat colour each and interface pictures with a shaded,
 * outlined rounded box, whatever sprite or recipe is asked for.
 */
#include "Generator.h"
#include "Style.h"
#include "locations/LocationBuild.h"
namespace gen {
void DrawFlag(cairo_t* cr, int w, int h, const std::string&) { cairo_rectangle(cr, 0, 0, w, h); FillFlat(cr, Hex(0xAA3333), 0); }
void DrawBackdrop(cairo_t* cr, const assets::Picture& p) { cairo_rectangle(cr, 0, 0, p.width, p.height); FillFlat(cr, Hex(0x3388AA), 0); }
void DrawInterface(cairo_t* cr, const assets::Picture& p) { RoundedRect(cr, 2, 2, p.width - 4, p.height - 4, 10); FillShaded(cr, Hex(0xCCAA44), 0, p.height, 2); }
}
