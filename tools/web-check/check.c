/* Draws one picture with the libraries of the browser build and writes it as PNG and JPEG bytes, so that
 * the WebAssembly build and the native build can be compared file for file.
 *
 *   web-check draw FONT BOLDFONT OUTDIR [toy]   draws; with "toy" the faces come from the font lookup by
 *                                               family name (native only), not from the two files
 *   web-check compare A.png B.png      counts the pixels that differ and the largest channel difference
 *
 * The picture holds what the game's renderer asks of cairo: a linear and a radial gradient, a curved
 * stroke, a fill through an A8 coverage mask, a bitmap scaled with smoothing, a clipped paint with the
 * SOURCE operator, and centred text in two weights with the renderer's fixed font options. The PNG is read
 * back and the JPEG decoded again, as the game reads its own pictures. */
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <turbojpeg.h>

enum { WIDTH = 400, HEIGHT = 300 };

typedef struct {
    unsigned char* data;
    size_t size, capacity, read;
} Bytes;

static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    Bytes* b = closure;
    if (b->size + length > b->capacity) {
        b->capacity = (b->size + length) * 2;
        b->data = realloc(b->data, b->capacity);
        if (!b->data) return CAIRO_STATUS_NO_MEMORY;
    }
    memcpy(b->data + b->size, data, length);
    b->size += length;
    return CAIRO_STATUS_SUCCESS;
}

static cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    Bytes* b = closure;
    if (b->read + length > b->size) return CAIRO_STATUS_READ_ERROR;
    memcpy(data, b->data + b->read, length);
    b->read += length;
    return CAIRO_STATUS_SUCCESS;
}

static int writeFile(const char* dir, const char* name, const unsigned char* data, size_t size) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", dir, name);
    FILE* f = fopen(path, "wb");
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
        fprintf(stderr, "web-check: cannot write %s\n", path);
        return 0;
    }
    return 1;
}

static cairo_font_face_t* faceFromFile(FT_Library ft, const char* file, FT_Face* keep) {
    if (FT_New_Face(ft, file, 0, keep) != 0) {
        fprintf(stderr, "web-check: cannot open the font %s\n", file);
        return NULL;
    }
    return cairo_ft_font_face_create_for_ft_face(*keep, 0);
}

static void drawText(cairo_t* cr, cairo_font_face_t* face, double size, double y, const char* text) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_set_font_options(cr, options);
    cairo_set_source_rgba(cr, 0.25, 0.05, 0.3, 0.9);
    /* Centred by its measured advance, as the renderer centres a line. */
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, (WIDTH - extents.x_advance) / 2, y);
    cairo_show_text(cr, text);
    cairo_font_options_destroy(options);
}

static void drawPicture(cairo_surface_t* target, cairo_font_face_t* regular, cairo_font_face_t* bold) {
    cairo_t* cr = cairo_create(target);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, WIDTH, HEIGHT);
    cairo_pattern_add_color_stop_rgb(sky, 0, 1.0, 0.85, 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.75, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.5, 0.8, 0.9);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    cairo_pattern_t* glow = cairo_pattern_create_radial(300, 90, 5, 300, 90, 70);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 300, 90, 70, 0, 6.283185307179586);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    cairo_move_to(cr, 20.5, 250.25);
    cairo_curve_to(cr, 90, 140, 170, 290, 240.75, 170.5);
    cairo_curve_to(cr, 280, 110, 330, 260, 385, 200);
    cairo_set_line_width(cr, 7.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.8, 0.1, 0.45, 0.85);
    cairo_stroke(cr);

    /* The renderer fills shapes into an A8 coverage surface and paints their colour through it. */
    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, WIDTH, HEIGHT);
    cairo_t* c = cairo_create(coverage);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(c, 90.3, 200.7, 42.2, 0, 6.283185307179586);
    cairo_arc(c, 90.3, 200.7, 20.1, 0, 6.283185307179586);
    cairo_fill(c);
    cairo_destroy(c);
    cairo_set_source_rgba(cr, 0.2, 0.55, 0.3, 0.7);
    cairo_mask_surface(cr, coverage, 0, 0);
    cairo_surface_destroy(coverage);

    /* A small checked bitmap, scaled up and turned with bilinear filtering. */
    cairo_surface_t* bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    unsigned char* px = cairo_image_surface_get_data(bitmap);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            unsigned int* p = (unsigned int*)(px + y * cairo_image_surface_get_stride(bitmap)) + x;
            *p = ((x + y) & 1) ? 0xff3060c0u : 0xc0f0d020u;
        }
    cairo_surface_mark_dirty(bitmap);
    cairo_save(cr);
    cairo_translate(cr, 170.4, 20.6);
    cairo_rotate(cr, 0.3);
    cairo_scale(cr, 7.3, 7.3);
    cairo_set_source_surface(cr, bitmap, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, 0.8);
    cairo_restore(cr);
    cairo_surface_destroy(bitmap);

    /* A translucent colour put in place of what is under it, inside a clip, as a cleared background is. */
    cairo_save(cr);
    cairo_rectangle(cr, 330.5, 220.25, 50, 60);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0.9, 0.5, 0.1, 0.6);
    cairo_paint(cr);
    cairo_restore(cr);

    drawText(cr, regular, 31, 60, "Tavirelle makeover");
    drawText(cr, bold, 17.5, 105.4, "Bold eyes, soft lips 0123");
    cairo_destroy(cr);
}

static int draw(const char* font, const char* bold, const char* outdir, int toy) {
    FT_Library ft;
    if (FT_Init_FreeType(&ft) != 0) return 1;
    FT_Face regularFace = NULL, boldFace = NULL;
    cairo_font_face_t *regular, *heavy;
    if (toy) {
        regular =
            cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        heavy = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    } else {
        regular = faceFromFile(ft, font, &regularFace);
        heavy = faceFromFile(ft, bold, &boldFace);
        if (!regular || !heavy) return 1;
    }
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    drawPicture(target, regular, heavy);
    cairo_surface_flush(target);

    /* How long one drawing takes, for the speed of the two builds side by side; the first rounds warm
     * up the caches and, in the browser build, the engine's optimising compiler. */
    enum { WARMUP = 50, ROUNDS = 300 };
    struct timespec t0, t1;
    for (int i = 0; i < WARMUP + ROUNDS; ++i) {
        if (i == WARMUP) clock_gettime(CLOCK_MONOTONIC, &t0);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
        drawPicture(s, regular, heavy);
        cairo_surface_destroy(s);
    }
    clock_gettime(CLOCK_MONOTONIC, &t1);
    double ms = ((t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6) / ROUNDS;

    Bytes png = {0};
    if (cairo_surface_write_to_png_stream(target, appendBytes, &png) != CAIRO_STATUS_SUCCESS) return 1;
    cairo_surface_t* back = cairo_image_surface_create_from_png_stream(readBytes, &png);
    if (cairo_surface_status(back) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(back) != WIDTH) {
        fprintf(stderr, "web-check: the PNG does not read back\n");
        return 1;
    }
    cairo_surface_destroy(back);

    /* The game's JPEG settings: quality 100, full chroma, the accurate DCT. The picture is opaque. */
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = NULL;
    unsigned long jpegSize = 0;
    if (!tj ||
        tjCompress2(tj, cairo_image_surface_get_data(target), WIDTH, cairo_image_surface_get_stride(target),
                    HEIGHT, TJPF_BGRA, &jpeg, &jpegSize, TJSAMP_444, 100, TJFLAG_ACCURATEDCT) != 0) {
        fprintf(stderr, "web-check: the JPEG encoder failed\n");
        return 1;
    }
    tjDestroy(tj);
    tjhandle dj = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    if (!dj || tjDecompressHeader3(dj, jpeg, jpegSize, &w, &h, &sub, &space) != 0 || w != WIDTH ||
        h != HEIGHT) {
        fprintf(stderr, "web-check: the JPEG does not decode\n");
        return 1;
    }
    tjDestroy(dj);

    int ok =
        writeFile(outdir, "check.png", png.data, png.size) && writeFile(outdir, "check.jpg", jpeg, jpegSize);
    printf("web-check: drew %dx%d in %.3f ms (mean of %d), PNG %zu bytes, JPEG %lu bytes\n", WIDTH, HEIGHT,
           ms, ROUNDS, png.size, jpegSize);
    tjFree(jpeg);
    free(png.data);
    cairo_surface_destroy(target);
    cairo_font_face_destroy(regular);
    cairo_font_face_destroy(heavy);
    if (regularFace) FT_Done_Face(regularFace);
    if (boldFace) FT_Done_Face(boldFace);
    FT_Done_FreeType(ft);
    return ok ? 0 : 1;
}

static int compare(const char* a, const char* b) {
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a);
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b);
    if (cairo_surface_status(sa) || cairo_surface_status(sb)) {
        fprintf(stderr, "web-check: cannot read %s or %s\n", a, b);
        return 2;
    }
    int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    if (w != cairo_image_surface_get_width(sb) || h != cairo_image_surface_get_height(sb)) {
        printf("web-check: %s and %s differ in size\n", a, b);
        return 1;
    }
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa);
        const unsigned char* rb = cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb);
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                int d = abs(ra[4 * x + c] - rb[4 * x + c]);
                if (d > worst) worst = d;
            }
            if (worst) ++differing;
            if (worst > largest) largest = worst;
        }
    }
    printf("web-check: %s vs %s: %ld of %d pixels differ, by at most %d\n", a, b, differing, w * h, largest);
    return differing ? 1 : 0;
}

int main(int argc, char** argv) {
    if (argc >= 5 && strcmp(argv[1], "draw") == 0)
        return draw(argv[2], argv[3], argv[4], argc > 5 && strcmp(argv[5], "toy") == 0);
    if (argc == 4 && strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3]);
    fprintf(stderr, "usage: web-check draw FONT BOLDFONT OUTDIR [toy] | web-check compare A.png B.png\n");
    return 2;
}
