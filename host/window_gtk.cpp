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
// page whether it holds work that has not been exported, and the program whether
// the model is downloading; if either is so, a native question lets the clinician
// keep working. A page that cannot answer (no answer function, a failed or hung
// evaluation) never keeps the window open by itself.
//
// The page is never left unasked either. The context menu offers no navigation
// (Back, Forward, Stop, Reload, opening links), and when the page asks before it is
// left (its beforeunload guard), the window asks its own question with "Keep
// working" the default, never WebKit's generic one. When the web view's content
// process ends (a crash, or the system reclaiming memory), the page is loaded again
// and the user is told that the session's typed fields are gone.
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

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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
constexpr const char* CLOSE_DOWNLOADING_TEXT =
    "The model is still downloading. Closing Quillmere stops the download; it starts again from the "
    "beginning next time.";
constexpr const char* CLOSE_BOTH_TEXT =
    "This session has work that has not been exported, and the model is still downloading. Closing "
    "Quillmere discards the work and stops the download.";

constexpr const char* LEAVE_QUESTION_TITLE = "Leave this page?";
constexpr const char* LEAVE_QUESTION_TEXT =
    "Leaving the page discards the work in this session that has not been exported, and stops a "
    "download under way.";

constexpr const char* RESTARTED_TITLE = "Quillmere reloaded its page";
constexpr const char* RESTARTED_TEXT =
    "The part of Quillmere that shows the page stopped unexpectedly (the computer may have run short "
    "of memory), so the page was loaded again. What was typed in this session is gone and has to be "
    "entered again. Notes exported before are safe in their files.";

// WebKitGTK opens a calendar over a date field when it is clicked, and the calendar
// takes every key until Escape, so a typed date went nowhere. Without the click's
// default action the field keeps the keyboard and a date is typed at once, part by
// part, as in any other browser.
constexpr const char* DATE_FIELD_SCRIPT = R"(document.addEventListener('DOMActivate', (event) => {
  const field = event.target;
  if (field instanceof HTMLInputElement &&
      ['date', 'datetime-local', 'month', 'week', 'time'].includes(field.type)) {
    event.preventDefault();
  }
}, true);)";

// Context-menu items that would leave or replace the page.
constexpr WebKitContextMenuAction NAVIGATION_ACTIONS[] = {
    WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
    WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
    WEBKIT_CONTEXT_MENU_ACTION_STOP,
    WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
};

// Where a download's reason for failing is kept when we cancel it ourselves.
constexpr const char* DOWNLOAD_FAILURE_KEY = "quillmere-failure";

// The window's state for the close question. Main thread only; reset by run_window().
struct CloseState {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    std::string address;                // loaded again after the content process ended
    std::function<bool()> downloading;  // may be empty
    bool telling_restart = false;       // the notice of a reloaded page is shown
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

bool model_downloading() { return g_close.downloading && g_close.downloading(); }

// A question over the window whose default answer (Enter, Escape, the question's own
// close button) is "Keep working". `answered` learns whether the user chose to leave.
struct Asked {
    void (*answered)(bool leave, gpointer data);
    gpointer data;
};

void on_question_answer(GtkDialog* dialog, gint response, gpointer asked_memory) {
    const std::unique_ptr<Asked> asked(static_cast<Asked*>(asked_memory));
    gtk_widget_destroy(GTK_WIDGET(dialog));
    asked->answered(response == GTK_RESPONSE_ACCEPT, asked->data);
}

void ask(const char* title, const char* text, const char* leave_label, Asked asked) {
    GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(g_close.window),
                                               static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", title);
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", text);
    GtkWidget* keep = gtk_dialog_add_button(GTK_DIALOG(dialog), "_Keep working", GTK_RESPONSE_CANCEL);
    GtkWidget* leave = gtk_dialog_add_button(GTK_DIALOG(dialog), leave_label, GTK_RESPONSE_ACCEPT);
    gtk_style_context_add_class(gtk_widget_get_style_context(leave), "destructive-action");
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    g_signal_connect(dialog, "response", G_CALLBACK(on_question_answer), new Asked(asked));
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(keep);
}

void on_close_answer(bool leave, gpointer) {
    if (leave) {
        close_now();
        return;
    }
    g_close.asking = false;
}

// Closes at once unless there is work to keep or a download under way; `unsaved` is
// the page's answer (false when it gave none).
void close_or_ask(bool unsaved) {
    const bool downloading = model_downloading();
    if (!unsaved && !downloading) {
        close_now();
        return;
    }
    const char* text = unsaved && downloading ? CLOSE_BOTH_TEXT : unsaved ? CLOSE_QUESTION_TEXT : CLOSE_DOWNLOADING_TEXT;
    ask(CLOSE_QUESTION_TITLE, text, "Close and _discard", Asked{on_close_answer, nullptr});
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
    close_or_ask(answer && jsc_value_is_boolean(answer.get()) && jsc_value_to_boolean(answer.get()));
}

gboolean on_unsaved_work_wait_over(gpointer) {
    g_close.wait_timer = 0;
    g_close.query_number += 1;  // a late answer changes nothing now
    if (g_close.query) g_cancellable_cancel(g_close.query.get());
    g_close.query.reset();
    close_or_ask(false);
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

void on_leave_answer(bool leave, gpointer dialog_memory) {
    auto* dialog = static_cast<WebKitScriptDialog*>(dialog_memory);
    webkit_script_dialog_confirm_set_confirmed(dialog, leave ? TRUE : FALSE);
    webkit_script_dialog_close(dialog);
    webkit_script_dialog_unref(dialog);
}

// The page asks before it is left (a reload, a link, a navigation of its own): the
// window's question replaces WebKit's, whose default would be to leave. Other script
// dialogs keep WebKit's own handling.
gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) return FALSE;
    webkit_script_dialog_ref(dialog);
    ask(LEAVE_QUESTION_TITLE, LEAVE_QUESTION_TEXT, "Leave and _discard", Asked{on_leave_answer, dialog});
    return TRUE;
}

bool is_navigation(WebKitContextMenuItem* item) {
    if (webkit_context_menu_item_is_separator(item)) return false;
    const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
    for (const WebKitContextMenuAction navigation : NAVIGATION_ACTIONS) {
        if (action == navigation) return true;
    }
    return false;
}

// Drops the navigation items, then the separators left at either end or doubled.
// TRUE (nothing left) shows no menu at all.
gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
    bool after_separator = true;  // nothing shown yet counts as a separator
    for (guint position = 0; position < webkit_context_menu_get_n_items(menu);) {
        WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, position);
        const bool separator = webkit_context_menu_item_is_separator(item);
        if (is_navigation(item) || (separator && after_separator)) {
            webkit_context_menu_remove(menu, item);
            continue;
        }
        after_separator = separator;
        position += 1;
    }
    const guint left = webkit_context_menu_get_n_items(menu);
    if (left > 0 && webkit_context_menu_item_is_separator(webkit_context_menu_get_item_at_position(menu, left - 1))) {
        webkit_context_menu_remove(menu, webkit_context_menu_get_item_at_position(menu, left - 1));
    }
    return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
}

void on_restart_told(GtkDialog* dialog, gint, gpointer) {
    gtk_widget_destroy(GTK_WIDGET(dialog));
    g_close.telling_restart = false;
}

// The content process has ended under the page: the view is blank and everything
// the page held is gone. Loading the page again gives the clinician a working form.
void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
    if (g_close.confirmed || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    webkit_web_view_load_uri(view, g_close.address.c_str());
    if (g_close.telling_restart) return;
    g_close.telling_restart = true;
    GtkWidget* notice = gtk_message_dialog_new(GTK_WINDOW(g_close.window),
                                               static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s", RESTARTED_TITLE);
    gtk_window_set_title(GTK_WINDOW(notice), RESTARTED_TITLE);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(notice), "%s", RESTARTED_TEXT);
    g_signal_connect(notice, "response", G_CALLBACK(on_restart_told), nullptr);
    gtk_widget_show_all(notice);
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
    WebKitUserScript* date_fields = webkit_user_script_new(DATE_FIELD_SCRIPT, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(page_scripts.get(), date_fields);
    webkit_user_script_unref(date_fields);
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                              "user-content-manager", page_scripts.get(), nullptr));
    if (view == nullptr) throw WindowError("WebKitGTK cannot create the web view");
    gtk_container_add(GTK_CONTAINER(window), view);

    const guint last_query = g_close.query_number;
    g_close = CloseState{};
    g_close.query_number = last_query;
    g_close.window = window;
    g_close.view = WEBKIT_WEB_VIEW(view);
    g_close.address = wanted.address;
    g_close.downloading = wanted.downloading;
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete_event), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);
    g_signal_connect(view, "script-dialog", G_CALLBACK(on_script_dialog), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), wanted.address.c_str());
    gtk_widget_show_all(window);
    gtk_main();
}

}  // namespace quillmere

#endif  // !__APPLE__
