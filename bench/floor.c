// The floor of the start-up benchmark: the least any program must do to show the background
// picture. Decode it at 800x480, map a window, put the pixels on the first Expose; no toolkit.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

// jpeglib.h needs FILE declared first.
#include <jpeglib.h>

enum { kWidth = 800, kHeight = 480 };

// on_decode_error casts libjpeg's error pointer back to this struct, so mgr must stay the first
// member.
struct decode_error {
  struct jpeg_error_mgr mgr;
  jmp_buf escape;
};

// Replaces libjpeg's default exit on errors: it prints the message, then jumps back to decode's
// setjmp to clean up and return 0.
static void on_decode_error(j_common_ptr info) {
  struct decode_error* err = (struct decode_error*)info->err;
  (*info->err->output_message)(info);
  longjmp(err->escape, 1);
}

// The largest DCT downscale that still leaves at least kWidth x kHeight: most of the shrinking
// then costs nothing, and only a small nearest-neighbour step is left.
static unsigned int pick_scale_denom(unsigned int width, unsigned int height) {
  // Tries 8, 4 and 2: a 4000x3000 picture fails at 8 (500x375) and takes 4 (1000x750); one under
  // 1600x960 in either dimension gets 1.
  for (unsigned int denom = 8; denom > 1; denom /= 2) {
    if (width / denom >= kWidth && height / denom >= kHeight) return denom;
  }
  return 1;
}

struct picture {
  unsigned int width;
  unsigned int height;
  unsigned char* rgb;
};

static int decode(const char* path, struct picture* out) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    perror(path);
    return 0;
  }
  struct jpeg_decompress_struct info;
  struct decode_error err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = on_decode_error;
  // Set to null before the jump target, so the error path's free is harmless whichever step fails.
  out->rgb = NULL;
  // Every later libjpeg error, and a failed malloc below, lands here with the decompressor, file
  // and any buffer still to release.
  if (setjmp(err.escape)) {
    jpeg_destroy_decompress(&info);
    fclose(file);
    free(out->rgb);
    fprintf(stderr, "bench-floor: cannot decode %s\n", path);
    return 0;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  info.scale_num = 1;
  // Set after the header gives the full size and before starting, which fixes output_width and
  // output_height from it.
  info.scale_denom = pick_scale_denom(info.image_width, info.image_height);
  jpeg_start_decompress(&info);
  out->width = info.output_width;
  out->height = info.output_height;
  size_t stride = (size_t)out->width * 3;
  out->rgb = malloc(stride * out->height);
  if (!out->rgb) longjmp(err.escape, 1);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out->rgb + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  fclose(file);
  return 1;
}

// Counts the zero bits below the lowest set bit: 0xFF0000 gives 16, and an empty mask gives 0.
static int mask_shift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Channel value scaled into the visual's mask, whatever its width.
static unsigned long place(unsigned char value, unsigned long mask) {
  // Rounds to nearest: for mask 0xF800 (shift 11, max 31), 200 becomes (200*31+127)/255 = 24,
  // placed at bit 11.
  int shift = mask_shift(mask);
  unsigned long max = mask >> shift;
  return ((value * max + 127) / 255) << shift;
}

static XImage* make_image(Display* display, Visual* visual, int depth, const struct picture* pic) {
  // No data and a bytes_per_line of 0 let Xlib work out the row length from depth and the 32-bit
  // pad; the buffer below is sized from it.
  XImage* image =
      XCreateImage(display, visual, (unsigned int)depth, ZPixmap, 0, NULL, kWidth, kHeight, 32, 0);
  if (!image) return NULL;
  image->data = malloc((size_t)image->bytes_per_line * kHeight);
  if (!image->data) {
    XDestroyImage(image);
    return NULL;
  }
  for (int y = 0; y < kHeight; ++y) {
    // Nearest-neighbour scaling to exactly 800x480 from any decoded size: from 1000x750, output
    // row 479 reads source row 479*750/480 = 748.
    const unsigned char* row = pic->rgb + (size_t)(y * pic->height / kHeight) * pic->width * 3;
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* p = row + (size_t)(x * pic->width / kWidth) * 3;
      unsigned long pixel = place(p[0], visual->red_mask) | place(p[1], visual->green_mask) |
                            place(p[2], visual->blue_mask);
      XPutPixel(image, x, y, pixel);
    }
  }
  return image;
}

static Window make_window(Display* display, Atom delete_window) {
  XSetWindowAttributes attrs;
  // No background: the server must not paint anything before we do.
  attrs.background_pixmap = None;
  // Only Expose is asked for; the window manager's ClientMessage arrives without a mask.
  attrs.event_mask = ExposureMask;
  Window window =
      XCreateWindow(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, 0, CopyFromParent,
                    InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attrs);
  XClassHint class_hint = {"bench-floor", "BenchFloor"};
  XSizeHints size = {.flags = PMinSize | PMaxSize,
                     .min_width = kWidth,
                     .min_height = kHeight,
                     .max_width = kWidth,
                     .max_height = kHeight};
  XSetWMProperties(display, window, NULL, NULL, NULL, 0, &size, NULL, &class_hint);
  XStoreName(display, window, "bench-floor");
  long pid = getpid();
  // A format-32 property is read from an array of long, so the pid is held in a long.
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, (unsigned char*)&pid, 1);
  // With this protocol, closing the window sends a ClientMessage that ends the loop rather than
  // killing the connection.
  XSetWMProtocols(display, window, &delete_window, 1);
  return window;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: bench-floor PICTURE.jpg\n");
    return 2;
  }
  struct picture pic;
  if (!decode(argv[1], &pic)) return 1;
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "bench-floor: cannot open display\n");
    return 1;
  }
  int screen = DefaultScreen(display);
  XImage* image =
      make_image(display, DefaultVisual(display, screen), DefaultDepth(display, screen), &pic);
  // The decoded pixels are freed whether or not the image was made, since make_image has already
  // copied them.
  free(pic.rgb);
  if (!image) {
    fprintf(stderr, "bench-floor: out of memory\n");
    return 1;
  }
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Window window = make_window(display, delete_window);
  GC gc = XCreateGC(display, window, 0, NULL);
  XMapWindow(display, window);
  // Each Expose redraws only its rectangle from the prepared image; the loop ends only on the
  // delete request.
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose) {
      const XExposeEvent* e = &event.xexpose;
      XPutImage(display, window, gc, image, e->x, e->y, e->x, e->y, (unsigned int)e->width,
                (unsigned int)e->height);
      XFlush(display);
    } else if (event.type == ClientMessage && event.xclient.message_type == protocols &&
               (Atom)event.xclient.data.l[0] == delete_window) {
      break;
    }
  }
  XDestroyImage(image);
  XFreeGC(display, gc);
  XCloseDisplay(display);
  return 0;
}
