// The floor of a --render run: what every such run pays before it draws anything. It loads a
// drawing module with every library it needs (without calling it) and creates the offscreen
// application as the module does, then ends the way the launcher does.
//
//     render_floor build/pattern/goniax-render.so
#include <dlfcn.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_floor MODULE.so\n");
        return 2;
    }
    if (!dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL)) {
        std::fprintf(stderr, "render_floor: %s\n", dlerror());
        return 2;
    }
    // The application as the drawing module makes it (DrawingModule.cpp).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    int appArgc = 1;
    new QGuiApplication(appArgc, argv);
    std::fflush(nullptr);
    _exit(0);
}
