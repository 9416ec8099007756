// The native window on macOS: a Cocoa window holding a WKWebView. Objective-C++,
// compiled with ARC on Apple platforms only (cmake/Packaging.cmake adds it).
//
// Threading: run_window() runs on the main thread, which AppKit requires for its
// windows and its run loop, and so do all the delegate methods here. The web view
// keeps its data in a non-persistent store: nothing the page does (cookies, local
// storage, caches) is written to disk. WebKit's helper processes are services that
// the system starts, not children of this process.
//
// Leaving: closing the window and quitting the application (Close Window, the Quit
// menu item, the Dock, logging out: anything that calls performClose: or
// terminate:) take one path. It asks the page whether it holds work that has not
// been exported, and the program whether the model is downloading, and when either
// is so asks the user in a sheet; "Keep working" cancels. Once the answer is to
// close, a closed window stops the run loop and the process ends through the hard
// exit when run_window() returns, as it always did; a termination in progress goes
// the same way by the hard exit at once, since AppKit's own ending would run exit
// handlers and skip the shutdown entry.
//
// The page is never left unasked either. WKWebView shows no question of its own
// before a page is left, so its context menu loses the items that navigate (Reload,
// Back, Forward, opening links), and any other navigation of the main frame to
// another document asks the same question first. When WebKit's content process ends
// (a crash, or the system reclaiming memory beside a large model), the page is loaded
// again and the user is told that what was typed in the session is gone.
//
// While a note is written, the model downloads, loads or warms up
// (host/user_activity.h), the process holds a user-initiated activity, so App Nap
// does not throttle it behind a hidden window. A file that the page downloads (the
// exported note) goes to the user's Downloads folder under a name that is still
// free, never over an earlier file, and the page is told the full path it was saved
// at, or why it was not saved (a Downloads folder that the privacy settings keep
// closed is named as such).
#ifdef __APPLE__

#include "host/startup.h"
#include "host/user_activity.h"
#include "host/window.h"
#include "host/window_downloads.h"

#import <Cocoa/Cocoa.h>
#import <CoreGraphics/CoreGraphics.h>
#import <WebKit/WebKit.h>

#include <functional>

// The page answers whether it holds work that has not been exported; a page without
// the function, or one that fails, is taken to hold none.
static NSString* const UNSAVED_WORK_QUESTION = @"window.quillmereHasUnsavedWork() === true";
// A page that does not answer within this time is taken to hold none, so that the
// window can always be closed.
static const int64_t UNSAVED_WORK_ANSWER_SECONDS = 3;

static NSString* const CLOSE_QUESTION_TITLE = @"Close Quillmere?";
static NSString* const CLOSE_QUESTION_TEXT =
    @"This session has work that has not been exported. Closing Quillmere discards it.";
static NSString* const CLOSE_DOWNLOADING_TEXT =
    @"The model is still downloading. Closing Quillmere stops the download; it starts again from the "
    @"beginning next time.";
static NSString* const CLOSE_BOTH_TEXT =
    @"This session has work that has not been exported, and the model is still downloading. Closing "
    @"Quillmere discards the work and stops the download.";
static NSString* const LEAVE_QUESTION_TITLE = @"Leave this page?";
static NSString* const LEAVE_QUESTION_TEXT =
    @"Leaving the page discards the work in this session that has not been exported, and stops a "
    @"download under way.";
static NSString* const RESTARTED_TITLE = @"Quillmere reloaded its page";
static NSString* const RESTARTED_TEXT =
    @"The part of Quillmere that shows the page stopped unexpectedly (the computer may have run short "
    @"of memory), so the page was loaded again. What was typed in this session is gone and has to be "
    @"entered again. Notes exported before are safe in their files.";
static NSString* const DOWNLOADS_DENIED_HINT =
    @" Allow it in System Settings › Privacy & Security › Files and Folders, then export again.";

// The identifiers that WebKit gives the items of its context menu that leave or
// replace the page.
static NSArray<NSString*>* navigation_menu_items() {
    return @[
        @"WKMenuItemIdentifierReload", @"WKMenuItemIdentifierGoBack", @"WKMenuItemIdentifierGoForward",
        @"WKMenuItemIdentifierOpenLink", @"WKMenuItemIdentifierOpenLinkInNewWindow",
        @"WKMenuItemIdentifierOpenFrameInNewWindow", @"WKMenuItemIdentifierOpenImageInNewWindow",
        @"WKMenuItemIdentifierOpenMediaInNewWindow"
    ];
}

// Whether the model is downloading (WindowSpec::downloading); main thread only.
static std::function<bool()> window_downloading;

static bool model_downloading() { return window_downloading && window_downloading(); }

// The web view, without the context-menu items that navigate.
@interface QuillmereWebView : WKWebView
@end

@implementation QuillmereWebView
- (void)willOpenMenu:(NSMenu*)menu withEvent:(NSEvent*)event {
    [super willOpenMenu:menu withEvent:event];
    NSArray<NSString*>* navigation = navigation_menu_items();
    for (NSMenuItem* item in [menu.itemArray copy]) {
        if (item.identifier != nil && [navigation containsObject:item.identifier]) [menu removeItem:item];
    }
    // Separators left at either end or doubled go too.
    BOOL after_separator = YES;
    for (NSMenuItem* item in [menu.itemArray copy]) {
        if (item.isSeparatorItem && after_separator) {
            [menu removeItem:item];
            continue;
        }
        after_separator = item.isSeparatorItem;
    }
    if (menu.numberOfItems > 0 && [menu itemAtIndex:menu.numberOfItems - 1].isSeparatorItem) {
        [menu removeItemAtIndex:menu.numberOfItems - 1];
    }
}
@end

@interface QuillmereWindowDelegate
    : NSObject <NSApplicationDelegate, NSWindowDelegate, WKNavigationDelegate, WKDownloadDelegate>
@property(nonatomic, weak) NSWindow* window;
@property(nonatomic, weak) WKWebView* view;
@property(nonatomic, strong) NSURL* address;  // the page, loaded again after its process ended
@end

@implementation QuillmereWindowDelegate {
    BOOL _asking;          // the question to the page or the user is under way
    BOOL _closeDecided;    // the window may close now
    BOOL _pageShown;       // the page has loaded (and not gone with its process since)
    BOOL _tellingRestart;  // the notice of a reloaded page is on screen
    // Where each download under way is being saved, so that the page can be told.
    NSMapTable<WKDownload*, NSString*>* _destinations;
}

// Tells the page that a download was saved at `path`, or why it was not: one of the
// report calls, with `text` its only argument.
- (void)reportDownload:(NSString*)call text:(NSString*)text {
    if (self.view == nil) return;
    [self.view callAsyncJavaScript:call
                         arguments:@{@"text" : text ?: @""}
                           inFrame:nil
                    inContentWorld:WKContentWorld.pageWorld
                 completionHandler:nil];
}

// Asks in a sheet over the window; "Keep working" is the default (Return, and
// Escape cancels). `done` is told whether the user chose to leave.
- (void)ask:(NSString*)title text:(NSString*)text leave:(NSString*)leave done:(void (^)(BOOL leave))done {
    NSAlert* alert = [[NSAlert alloc] init];
    alert.alertStyle = NSAlertStyleWarning;
    alert.messageText = title;
    alert.informativeText = text;
    [alert addButtonWithTitle:@"Keep working"];  // the first button is the default
    NSButton* discard = [alert addButtonWithTitle:leave];
    discard.hasDestructiveAction = YES;
    [alert beginSheetModalForWindow:self.window
                  completionHandler:^(NSModalResponse response) {
                      done(response == NSAlertSecondButtonReturn);
                  }];
}

// The one path out. `done` is told whether to close (YES) or to keep working (NO).
// `leaving` asks about leaving the page rather than closing the window.
- (void)decideWhetherToClose:(void (^)(BOOL close))done leaving:(BOOL)leaving {
    __block BOOL answered = NO;
    void (^answer)(BOOL) = ^(BOOL unsavedWork) {
        if (answered) return;
        answered = YES;
        const bool downloading = model_downloading();
        if ((!unsavedWork && !downloading) || self.window == nil) {
            done(YES);
            return;
        }
        if (leaving) {
            [self ask:LEAVE_QUESTION_TITLE text:LEAVE_QUESTION_TEXT leave:@"Leave and discard" done:done];
            return;
        }
        NSString* text = unsavedWork && downloading ? CLOSE_BOTH_TEXT
                         : unsavedWork              ? CLOSE_QUESTION_TEXT
                                                    : CLOSE_DOWNLOADING_TEXT;
        [self ask:CLOSE_QUESTION_TITLE text:text leave:@"Close and discard" done:done];
    };
    if (self.view == nil) {
        answer(NO);
        return;
    }
    [self.view evaluateJavaScript:UNSAVED_WORK_QUESTION
                completionHandler:^(id result, NSError* error) {
                    answer(error == nil && [result isKindOfClass:[NSNumber class]] && [result boolValue]);
                }];
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, UNSAVED_WORK_ANSWER_SECONDS * NSEC_PER_SEC),
                   dispatch_get_main_queue(), ^{
                       answer(NO);
                   });
}

- (BOOL)windowShouldClose:(NSWindow*)sender {
    if (_closeDecided) return YES;
    if (_asking) return NO;
    _asking = YES;
    [self decideWhetherToClose:^(BOOL close) {
        self->_asking = NO;
        if (!close) return;
        self->_closeDecided = YES;
        [sender close];
    }
                       leaving:NO];
    return NO;
}

- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication*)sender {
    if (_asking) return NSTerminateCancel;  // the question already on screen stands
    _asking = YES;
    [self decideWhetherToClose:^(BOOL close) {
        self->_asking = NO;
        if (close) quillmere::_hard_exit();
        [sender replyToApplicationShouldTerminate:NO];
    }
                       leaving:NO];
    return NSTerminateLater;
}

// WKWebView downloads nothing unless told to: links with a download attribute (the
// export) and answers it cannot show become downloads. Once the page is shown, a
// navigation of the main frame to another document leaves it, and asks first; a
// move within the page (a fragment) does not.
- (void)webView:(WKWebView*)webView
    decidePolicyForNavigationAction:(WKNavigationAction*)action
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decisionHandler {
    if (action.shouldPerformDownload) {
        decisionHandler(WKNavigationActionPolicyDownload);
        return;
    }
    const BOOL main_frame = action.targetFrame == nil || action.targetFrame.isMainFrame;
    const BOOL within_page = action.navigationType != WKNavigationTypeReload &&
                             [self sameDocument:action.request.URL as:webView.URL];
    if (!_pageShown || !main_frame || within_page) {
        decisionHandler(WKNavigationActionPolicyAllow);
        return;
    }
    if (_asking) {
        decisionHandler(WKNavigationActionPolicyCancel);
        return;
    }
    _asking = YES;
    [self decideWhetherToClose:^(BOOL leave) {
        self->_asking = NO;
        decisionHandler(leave ? WKNavigationActionPolicyAllow : WKNavigationActionPolicyCancel);
    }
                       leaving:YES];
}

// Whether `target` only moves to a fragment of `current`.
- (BOOL)sameDocument:(NSURL*)target as:(NSURL*)current {
    if (target == nil || current == nil) return NO;
    NSURLComponents* a = [NSURLComponents componentsWithURL:target resolvingAgainstBaseURL:YES];
    NSURLComponents* b = [NSURLComponents componentsWithURL:current resolvingAgainstBaseURL:YES];
    if (a == nil || b == nil || a.fragment == nil) return NO;
    a.fragment = nil;
    b.fragment = nil;
    return a.URL != nil && [a.URL isEqual:b.URL];
}

- (void)webView:(WKWebView*)webView didFinishNavigation:(WKNavigation*)navigation {
    (void)webView;
    (void)navigation;
    _pageShown = YES;
}

// The content process has ended under the page: the view is blank and everything
// the page held is gone. Loading the page again, without a question (there is
// nothing left to keep), gives the clinician a working form.
- (void)webViewWebContentProcessDidTerminate:(WKWebView*)webView {
    if (_closeDecided || self.address == nil) return;
    _pageShown = NO;  // this load is a first one again, and asks nothing
    [webView loadRequest:[NSURLRequest requestWithURL:self.address]];
    if (_tellingRestart || self.window == nil) return;
    _tellingRestart = YES;
    NSAlert* notice = [[NSAlert alloc] init];
    notice.alertStyle = NSAlertStyleInformational;
    notice.messageText = RESTARTED_TITLE;
    notice.informativeText = RESTARTED_TEXT;
    [notice addButtonWithTitle:@"OK"];
    [notice beginSheetModalForWindow:self.window
                   completionHandler:^(NSModalResponse response) {
                       (void)response;
                       self->_tellingRestart = NO;
                   }];
}

- (void)webView:(WKWebView*)webView
    decidePolicyForNavigationResponse:(WKNavigationResponse*)response
                      decisionHandler:(void (^)(WKNavigationResponsePolicy))decisionHandler {
    (void)webView;
    decisionHandler(response.canShowMIMEType ? WKNavigationResponsePolicyAllow : WKNavigationResponsePolicyDownload);
}

- (void)webView:(WKWebView*)webView navigationAction:(WKNavigationAction*)action didBecomeDownload:(WKDownload*)download {
    (void)webView;
    (void)action;
    download.delegate = self;
}

- (void)webView:(WKWebView*)webView
    navigationResponse:(WKNavigationResponse*)response
     didBecomeDownload:(WKDownload*)download {
    (void)webView;
    (void)response;
    download.delegate = self;
}

- (void)download:(WKDownload*)download
    decideDestinationUsingResponse:(NSURLResponse*)response
                 suggestedFilename:(NSString*)suggestedFilename
                 completionHandler:(void (^)(NSURL*))completionHandler {
    (void)download;
    (void)response;
    NSURL* folder = [[NSFileManager defaultManager] URLsForDirectory:NSDownloadsDirectory
                                                           inDomains:NSUserDomainMask].firstObject;
    NSURL* destination = nil;
    NSString* failure = @"The Downloads folder could not be found.";
    // The first look into ~/Downloads may wait here for the user's answer to the
    // system's privacy prompt (NSDownloadsFolderUsageDescription says why it asks);
    // a refusal then comes back as a denied lookup, named with the folder.
    try {
        if (folder != nil) {
            const auto path = quillmere::unique_download_path(folder.path.UTF8String,
                                                              suggestedFilename != nil ? suggestedFilename.UTF8String : "");
            destination = [NSURL fileURLWithPath:[NSString stringWithUTF8String:path.c_str()]];
        }
    } catch (const quillmere::DownloadFolderError& refused) {
        failure = [NSString stringWithUTF8String:refused.what()] ?: failure;
        if (refused.denied()) failure = [failure stringByAppendingString:DOWNLOADS_DENIED_HINT];
    } catch (const std::exception& other) {
        failure = [NSString stringWithUTF8String:other.what()] ?: failure;
    } catch (...) {
    }
    if (destination != nil) {
        if (_destinations == nil) _destinations = [NSMapTable strongToStrongObjectsMapTable];
        [_destinations setObject:destination.path forKey:download];
    } else {
        [self reportDownload:@(quillmere::DOWNLOAD_FAILED_CALL) text:failure];
    }
    completionHandler(destination);  // nil cancels the download
}

- (void)downloadDidFinish:(WKDownload*)download {
    NSString* path = [_destinations objectForKey:download];
    [_destinations removeObjectForKey:download];
    if (path != nil) [self reportDownload:@(quillmere::DOWNLOAD_SAVED_CALL) text:path];
}

- (void)download:(WKDownload*)download didFailWithError:(NSError*)error resumeData:(NSData*)resumeData {
    (void)resumeData;
    [_destinations removeObjectForKey:download];
    [self reportDownload:@(quillmere::DOWNLOAD_FAILED_CALL) text:error.localizedDescription];
}

- (void)windowWillClose:(NSNotification*)notification {
    (void)notification;
    [NSApp stop:nil];
    // stop: takes effect after the next event; post one so that the run loop returns now.
    NSEvent* wake = [NSEvent otherEventWithType:NSEventTypeApplicationDefined
                                       location:NSZeroPoint
                                  modifierFlags:0
                                      timestamp:0
                                   windowNumber:0
                                        context:nil
                                        subtype:0
                                          data1:0
                                          data2:0];
    [NSApp postEvent:wake atStart:YES];
}
@end

namespace quillmere {
namespace {

// The window's and the application's delegate; both hold it weakly.
QuillmereWindowDelegate* window_delegate = nil;

// The activity that keeps App Nap away; begun and ended under the activity lock.
id<NSObject> user_activity = nil;

// NSActivityUserInitiated is NSActivityUserInitiatedAllowingIdleSystemSleep together
// with NSActivityIdleSystemSleepDisabled: besides keeping App Nap away, it also keeps
// the Mac from idle sleep while a note is written or the model downloads, loads or
// warms up. That is wanted: the clinician is waiting for that work. The display may
// still sleep.
void begin_user_activity() {
    user_activity = [[NSProcessInfo processInfo]
        beginActivityWithOptions:NSActivityUserInitiated
                          reason:@"Writing a note, or downloading or loading the model"];
}

void end_user_activity() {
    if (user_activity != nil) [[NSProcessInfo processInfo] endActivity:user_activity];
    user_activity = nil;
}

NSString* text(const std::string& value) { return [NSString stringWithUTF8String:value.c_str()]; }

NSMenuItem* menu_item(NSString* title, SEL action, NSString* key) {
    return [[NSMenuItem alloc] initWithTitle:title action:action keyEquivalent:key];
}

NSMenuItem* submenu_item(NSMenu* menu) {
    NSMenuItem* item = [[NSMenuItem alloc] init];
    item.title = menu.title;
    item.submenu = menu;
    return item;
}

// The standard menus. Without an Edit menu the web view's text fields get no copy,
// cut, paste or undo keys. Quit asks the application to terminate and Close Window
// asks the window to close (performClose:), and both take the path out above.
NSMenu* main_menu(NSString* name) {
    NSMenu* bar = [[NSMenu alloc] init];

    NSMenu* application = [[NSMenu alloc] initWithTitle:name];
    [application addItem:menu_item([@"Hide " stringByAppendingString:name], @selector(hide:), @"h")];
    NSMenuItem* hide_others = menu_item(@"Hide Others", @selector(hideOtherApplications:), @"h");
    hide_others.keyEquivalentModifierMask = NSEventModifierFlagCommand | NSEventModifierFlagOption;
    [application addItem:hide_others];
    [application addItem:menu_item(@"Show All", @selector(unhideAllApplications:), @"")];
    [application addItem:[NSMenuItem separatorItem]];
    [application addItem:menu_item([@"Quit " stringByAppendingString:name], @selector(terminate:), @"q")];
    [bar addItem:submenu_item(application)];

    NSMenu* file = [[NSMenu alloc] initWithTitle:@"File"];
    [file addItem:menu_item(@"Close Window", @selector(performClose:), @"w")];
    [bar addItem:submenu_item(file)];

    NSMenu* edit = [[NSMenu alloc] initWithTitle:@"Edit"];
    [edit addItem:menu_item(@"Undo", @selector(undo:), @"z")];
    NSMenuItem* redo = menu_item(@"Redo", @selector(redo:), @"z");
    redo.keyEquivalentModifierMask = NSEventModifierFlagCommand | NSEventModifierFlagShift;
    [edit addItem:redo];
    [edit addItem:[NSMenuItem separatorItem]];
    [edit addItem:menu_item(@"Cut", @selector(cut:), @"x")];
    [edit addItem:menu_item(@"Copy", @selector(copy:), @"c")];
    [edit addItem:menu_item(@"Paste", @selector(paste:), @"v")];
    [edit addItem:menu_item(@"Select All", @selector(selectAll:), @"a")];
    [bar addItem:submenu_item(edit)];

    NSMenu* window = [[NSMenu alloc] initWithTitle:@"Window"];
    [window addItem:menu_item(@"Minimize", @selector(performMiniaturize:), @"m")];
    [window addItem:menu_item(@"Zoom", @selector(performZoom:), @"")];
    [bar addItem:submenu_item(window)];
    return bar;
}

// Whether this process may reach the window server: not over SSH, nor before a user
// has logged in at the screen. Without it AppKit hangs or raises instead of failing.
bool window_server_reachable() {
    CFDictionaryRef session = CGSessionCopyCurrentDictionary();
    if (session == nullptr) return false;
    CFRelease(session);
    return true;
}

// Brings the application to the front. Since macOS 14 the system only takes
// activation as a request, and activateIgnoringOtherApps: no longer forces it.
void bring_to_front(NSApplication* application) {
    if (@available(macOS 14.0, *)) {
        [application activate];
    } else {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
        [application activateIgnoringOtherApps:YES];
#pragma clang diagnostic pop
    }
}

}  // namespace

std::string window_toolkit() { return "Cocoa with WKWebView"; }

void run_window(const WindowSpec& wanted) {
    if (!window_server_reachable()) {
        throw WindowError("no window server for this session (logged in over SSH, or before login at the screen)");
    }
    window_downloading = wanted.downloading;
    @autoreleasepool {
        NSApplication* application = [NSApplication sharedApplication];
        if (application == nil) throw WindowError("Cocoa cannot start the application");
        [application setActivationPolicy:NSApplicationActivationPolicyRegular];
        application.mainMenu = main_menu(text(wanted.title));
        // AppKit lists the open windows in this menu.
        application.windowsMenu = [application.mainMenu itemWithTitle:@"Window"].submenu;

        const NSRect frame = NSMakeRect(0, 0, wanted.width, wanted.height);
        const NSWindowStyleMask style = NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                        NSWindowStyleMaskMiniaturizable | NSWindowStyleMaskResizable;
        NSWindow* window = [[NSWindow alloc] initWithContentRect:frame
                                                       styleMask:style
                                                         backing:NSBackingStoreBuffered
                                                           defer:NO];
        if (window == nil) throw WindowError("Cocoa cannot create the window");
        window.releasedWhenClosed = NO;
        window.title = text(wanted.title);
        window.contentMinSize = NSMakeSize(wanted.min_width, wanted.min_height);
        window_delegate = [[QuillmereWindowDelegate alloc] init];
        window_delegate.window = window;
        window.delegate = window_delegate;
        application.delegate = window_delegate;

        WKWebViewConfiguration* configuration = [[WKWebViewConfiguration alloc] init];
        configuration.websiteDataStore = [WKWebsiteDataStore nonPersistentDataStore];
        // The page learns before its own scripts run that this window reports where
        // an export was saved.
        WKUserScript* reports = [[WKUserScript alloc] initWithSource:@(quillmere::DOWNLOAD_REPORTS_SCRIPT)
                                                       injectionTime:WKUserScriptInjectionTimeAtDocumentStart
                                                    forMainFrameOnly:YES];
        [configuration.userContentController addUserScript:reports];
        WKWebView* view = [[QuillmereWebView alloc] initWithFrame:frame configuration:configuration];
        if (view == nil) throw WindowError("WebKit cannot create the web view");
        view.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
        view.navigationDelegate = window_delegate;
        window_delegate.view = view;
        window_delegate.address = [NSURL URLWithString:text(wanted.address)];
        window.contentView = view;
        set_activity_hooks(begin_user_activity, end_user_activity);
        [view loadRequest:[NSURLRequest requestWithURL:window_delegate.address]];

        [window center];
        [window makeKeyAndOrderFront:nil];
        bring_to_front(application);
        [application run];
    }
}

}  // namespace quillmere

#endif  // __APPLE__
