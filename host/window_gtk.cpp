// The native window on Linux: a GTK 3 window holding a WebKit2GTK 4.1 web view.
//
// Threading: run_window() runs on the main thread, which GTK takes for its GUI
// loop; every callback here runs on that thread. The web view's data lives in an
// ephemeral context: nothing the page does (cookies, local storage, caches) is
// written to disk. WebKit runs the page and the network in helper processes of its
// own; they are system programs started with the system's loader and libraries, and
// nothing here changes their environment.
//
// Closing the window (its close button, Alt+F4, the window manager) first asks the
// page whether it holds work that has not been exported; if it does, a native
// question lets the clinician keep working. A page that cannot answer (no answer
// function, a failed or hung evaluation) never keeps the window open.
//
// A file that the page downloads (the exported note) goes to the user's download
// folder under a name that is still free, never over an earlier file, and the page
// is told where it went. Widgets belong to the window, which GTK destroys when it is
// closed; after that the process ends through the hard exit, so nothing is freed here.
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

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

// The page's answer to "is there unsaved work?": true only for the boolean true.
constexpr const char* UNSAVED_WORK_QUERY =
    "typeof window.quillmereHasUnsavedWork === 'function' && window.quillmereHasUnsavedWork() === true";
// A page that has not answered by then is hung, and cannot hold the window open.
constexpr guint UNSAVED_WORK_WAIT_MS = 3000;

constexpr const char* CLOSE_QUESTION_TITLE = "Close Quillmere?";
constexpr const char* CLOSE_QUESTION_TEXT =
    "This session has work that has not been exported. Closing Quillmere discards it.";

// Where a download's reason for failing is kept when we cancel it ourselves.
constexpr const char* DOWNLOAD_FAILURE_KEY = "quillmere-failure";

// The window's state for the close question. Main thread only; reset by run_window().
struct CloseState {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    bool asking = false;     // the page is being asked, or the question is shown
    bool confirmed = false;  // the window may close without asking
    guint wait_timer = 0;
    guint query_number = 0;  // an answer to an earlier question is ignored
    std::unique_ptr<GCancellable, GObjectUnref> query;
};
CloseState g_close;

void close_now() {
    g_close.confirmed = true;
    gtk_widget_destroy(g_close.window);
}

void on_close_answer(GtkDialog* dialog, gint response, gpointer) {
    gtk_widget_destroy(GTK_WIDGET(dialog));
    if (response == GTK_RESPONSE_ACCEPT) {
        close_now();
        return;
    }
    g_close.asking = false;  // "Keep working", Escape, or the question's own close button
}

void ask_before_closing() {
    GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(g_close.window),
                                               static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", CLOSE_QUESTION_TITLE);
    gtk_window_set_title(GTK_WINDOW(dialog), CLOSE_QUESTION_TITLE);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", CLOSE_QUESTION_TEXT);
    GtkWidget* keep = gtk_dialog_add_button(GTK_DIALOG(dialog), "_Keep working", GTK_RESPONSE_CANCEL);
    GtkWidget* discard = gtk_dialog_add_button(GTK_DIALOG(dialog), "Close and _discard", GTK_RESPONSE_ACCEPT);
    gtk_style_context_add_class(gtk_widget_get_style_context(discard), "destructive-action");
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    g_signal_connect(dialog, "response", G_CALLBACK(on_close_answer), nullptr);
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(keep);
}

void on_unsaved_work_answer(GObject* view, GAsyncResult* result, gpointer number) {
    GError* raw_error = nullptr;
    std::unique_ptr<JSCValue, GObjectUnref> answer(
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &raw_error));
    std::unique_ptr<GError, GErrorFree> error(raw_error);
    if (GPOINTER_TO_UINT(number) != g_close.query_number || g_close.confirmed) return;
    if (g_close.wait_timer != 0) {
        g_source_remove(g_close.wait_timer);
        g_close.wait_timer = 0;
    }
    g_close.query.reset();
    const bool unsaved = answer && jsc_value_is_boolean(answer.get()) && jsc_value_to_boolean(answer.get());
    if (unsaved) {
        ask_before_closing();
    } else {
        close_now();
    }
}

gboolean on_unsaved_work_wait_over(gpointer) {
    g_close.wait_timer = 0;
    if (g_close.query) g_cancellable_cancel(g_close.query.get());
    close_now();
    return G_SOURCE_REMOVE;
}

// TRUE keeps the window open for now; FALSE lets GTK close it.
gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer) {
    if (g_close.confirmed) return FALSE;
    if (g_close.asking) return TRUE;
    g_close.asking = true;
    g_close.query_number += 1;
    g_close.query.reset(g_cancellable_new());
    g_close.wait_timer = g_timeout_add(UNSAVED_WORK_WAIT_MS, on_unsaved_work_wait_over, nullptr);
    webkit_web_view_evaluate_javascript(g_close.view, UNSAVED_WORK_QUERY, -1, nullptr, nullptr, g_close.query.get(),
                                        on_unsaved_work_answer, GUINT_TO_POINTER(g_close.query_number));
    return TRUE;
}

std::filesystem::path download_folder() {
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    return downloads != nullptr ? downloads : g_get_home_dir();
}

// Calls one of the page's report functions with `text`.
void report_to_page(WebKitWebView* view, const char* call, const char* text) {
    if (view == nullptr) return;
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "text", "s", text);
    webkit_web_view_call_async_javascript_function(view, call, -1, g_variant_dict_end(&arguments), nullptr, nullptr,
                                                   nullptr, nullptr, nullptr);
}

// WebKit's own choice would replace a file of the same name without asking.
gboolean choose_download_destination(WebKitDownload* download, const gchar* suggested_name, gpointer) {
    try {
        const auto path = unique_download_path(download_folder(), suggested_name != nullptr ? suggested_name : "");
        std::unique_ptr<gchar, GFree> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
        if (!uri) throw std::runtime_error("no address for the download's path " + path.string());
        webkit_download_set_allow_overwrite(download, FALSE);
        webkit_download_set_destination(download, uri.get());
    } catch (const std::exception& failure) {
        g_object_set_data_full(G_OBJECT(download), DOWNLOAD_FAILURE_KEY, g_strdup(failure.what()), g_free);
        webkit_download_cancel(download);
    } catch (...) {
        g_object_set_data_full(G_OBJECT(download), DOWNLOAD_FAILURE_KEY, g_strdup("no place to save it"), g_free);
        webkit_download_cancel(download);
    }
    return TRUE;
}

// WebKit signals "finished" after "failed" too; only a download that has not
// failed was saved.
void on_download_failed(WebKitDownload* download, GError* error, gpointer) {
    const auto* ours = static_cast<const char*>(g_object_get_data(G_OBJECT(download), DOWNLOAD_FAILURE_KEY));
    const std::string reason = ours != nullptr ? ours : (error != nullptr ? error->message : "unknown failure");
    g_object_set_data_full(G_OBJECT(download), DOWNLOAD_FAILURE_KEY, g_strdup(reason.c_str()), g_free);
    report_to_page(webkit_download_get_web_view(download), DOWNLOAD_FAILED_CALL, reason.c_str());
}

void on_download_finished(WebKitDownload* download, gpointer) {
    if (g_object_get_data(G_OBJECT(download), DOWNLOAD_FAILURE_KEY) != nullptr) return;
    const char* destination = webkit_download_get_destination(download);
    if (destination == nullptr) return;
    std::unique_ptr<gchar, GFree> path(g_filename_from_uri(destination, nullptr, nullptr));
    if (!path) return;
    std::unique_ptr<gchar, GFree> shown(g_filename_display_name(path.get()));
    report_to_page(webkit_download_get_web_view(download), DOWNLOAD_SAVED_CALL, shown.get());
}

void watch_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "decide-destination", G_CALLBACK(choose_download_destination), nullptr);
    g_signal_connect(download, "failed", G_CALLBACK(on_download_failed), nullptr);
    g_signal_connect(download, "finished", G_CALLBACK(on_download_finished), nullptr);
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
    std::unique_ptr<WebKitUserContentManager, GObjectUnref> page_scripts(webkit_user_content_manager_new());
    WebKitUserScript* reports = webkit_user_script_new(DOWNLOAD_REPORTS_SCRIPT, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(page_scripts.get(), reports);
    webkit_user_script_unref(reports);
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                              "user-content-manager", page_scripts.get(), nullptr));
    if (view == nullptr) throw WindowError("WebKitGTK cannot create the web view");
    gtk_container_add(GTK_CONTAINER(window), view);

    const guint last_query = g_close.query_number;
    g_close = CloseState{};
    g_close.query_number = last_query;
    g_close.window = window;
    g_close.view = WEBKIT_WEB_VIEW(view);
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete_event), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), wanted.address.c_str());
    gtk_widget_show_all(window);
    gtk_main();
}

}  // namespace quillmere

#endif  // !__APPLE__
