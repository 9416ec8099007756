// The native window on Linux: a GTK 3 window holding a WebKit2GTK 4.1 web view.
//
// Threading: run_window() runs on the main thread, which GTK takes for its GUI
// loop. The web view's data lives in an ephemeral context: nothing the page does
// (cookies, local storage, caches) is written to disk. WebKit runs the page and the
// network in helper processes of its own; they are system programs started with
// the system's loader and libraries, and nothing here changes their environment.
// A file that the page downloads (the exported note) goes to the user's download
// folder under a name that is still free, never over an earlier file. Widgets belong
// to the window, which GTK destroys when it is closed; after that the process ends
// through the hard exit, so nothing is freed here.
#ifndef __APPLE__

#include "host/window.h"
#include "host/window_downloads.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <stdexcept>

namespace quillmere {
namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};

std::filesystem::path download_folder() {
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    return downloads != nullptr ? downloads : g_get_home_dir();
}

// WebKit's own choice would replace a file of the same name without asking.
gboolean choose_download_destination(WebKitDownload* download, const gchar* suggested_name, gpointer) {
    try {
        const auto path = unique_download_path(download_folder(), suggested_name != nullptr ? suggested_name : "");
        std::unique_ptr<gchar, GFree> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
        if (!uri) throw std::runtime_error("no URI for the download's path");
        webkit_download_set_allow_overwrite(download, FALSE);
        webkit_download_set_destination(download, uri.get());
    } catch (...) {
        webkit_download_cancel(download);
    }
    return TRUE;
}

void watch_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "decide-destination", G_CALLBACK(choose_download_destination), nullptr);
}

std::string version_text(unsigned major, unsigned minor, unsigned micro) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(micro);
}

}  // namespace

std::string window_toolkit() {
    return "GTK " + version_text(gtk_get_major_version(), gtk_get_minor_version(), gtk_get_micro_version()) +
           " with WebKitGTK " +
           version_text(webkit_get_major_version(), webkit_get_minor_version(), webkit_get_micro_version());
}

void run_window(const WindowSpec& wanted) {
    if (!gtk_init_check(nullptr, nullptr)) {
        throw WindowError("GTK cannot open a display for the window");
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    if (window == nullptr) throw WindowError("GTK cannot create the window");
    gtk_window_set_title(GTK_WINDOW(window), wanted.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), wanted.width, wanted.height);
    // The minimum size goes to the window manager as a size hint, so the user cannot
    // drag the window below it either.
    GdkGeometry limits{};
    limits.min_width = wanted.min_width;
    limits.min_height = wanted.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &limits, GDK_HINT_MIN_SIZE);

    std::unique_ptr<WebKitWebContext, GObjectUnref> context(webkit_web_context_new_ephemeral());
    g_signal_connect(context.get(), "download-started", G_CALLBACK(watch_download), nullptr);
    GtkWidget* view = webkit_web_view_new_with_context(context.get());
    if (view == nullptr) throw WindowError("WebKitGTK cannot create the web view");
    gtk_container_add(GTK_CONTAINER(window), view);

    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), wanted.address.c_str());
    gtk_widget_show_all(window);
    gtk_main();
}

}  // namespace quillmere

#endif  // !__APPLE__
