// The native window on macOS: a Cocoa window holding a WKWebView. Objective-C++,
// compiled with ARC on Apple platforms only (cmake/Packaging.cmake adds it).
//
// Threading: run_window() runs on the main thread, which AppKit requires for its
// windows and its run loop, and so do all the delegate methods here. The web view
// keeps its data in a non-persistent store: nothing the page does (cookies, local
// storage, caches) is written to disk. WebKit's helper processes are services that
// the system starts, not children of this process.
//
// Leaving: closing the window and quitting the application (the Quit menu item, the
// Dock, logging out: anything that calls terminate:) take one path. It asks the page
// whether it holds work that has not been exported and, when it does, asks the user
// in a sheet; "Keep working" cancels. Once the answer is to close, a closed window
// stops the run loop and the process ends through the hard exit when run_window()
// returns, as it always did; a termination in progress goes the same way by the hard
// exit at once, since AppKit's own ending would run exit handlers and skip the
// shutdown entry.
//
// While a note is written or the model downloads (host/user_activity.h), the process
// holds a user-initiated activity, so App Nap does not throttle it behind a hidden
// window. A file that the page downloads (the exported note) goes to the user's
// Downloads folder under a name that is still free, never over an earlier file, and
// the page is told the full path it was saved at, or why it was not saved.
#ifdef __APPLE__

#include "host/startup.h"
#include "host/user_activity.h"
#include "host/window.h"
#include "host/window_downloads.h"

#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

// The page answers whether it holds work that has not been exported; a page without
// the function, or one that fails, is taken to hold none.
static NSString* const UNSAVED_WORK_QUESTION = @"window.quillmereHasUnsavedWork() === true";
// A page that does not answer within this time is taken to hold none, so that the
// window can always be closed.
static const int64_t UNSAVED_WORK_ANSWER_SECONDS = 3;

@interface QuillmereWindowDelegate
    : NSObject <NSApplicationDelegate, NSWindowDelegate, WKNavigationDelegate, WKDownloadDelegate>
@property(nonatomic, weak) NSWindow* window;
@property(nonatomic, weak) WKWebView* view;
@end

@implementation QuillmereWindowDelegate {
    BOOL _asking;         // the question to the page or the user is under way
    BOOL _closeDecided;   // the window may close now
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

// The one path out. `done` is told whether to close (YES) or to keep working (NO).
- (void)decideWhetherToClose:(void (^)(BOOL close))done {
    __block BOOL answered = NO;
    void (^answer)(BOOL) = ^(BOOL unsavedWork) {
        if (answered) return;
        answered = YES;
        if (!unsavedWork || self.window == nil) {
            done(YES);
            return;
        }
        NSAlert* alert = [[NSAlert alloc] init];
        alert.alertStyle = NSAlertStyleWarning;
        alert.messageText = @"Close Quillmere?";
        alert.informativeText = @"This session has work that has not been exported. Closing Quillmere discards it.";
        [alert addButtonWithTitle:@"Keep working"];  // the first button is the default
        NSButton* discard = [alert addButtonWithTitle:@"Close and discard"];
        discard.hasDestructiveAction = YES;
        [alert beginSheetModalForWindow:self.window
                      completionHandler:^(NSModalResponse response) {
                          done(response == NSAlertSecondButtonReturn);
                      }];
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
    }];
    return NO;
}

- (NSApplicationTerminateReply)applicationShouldTerminate:(NSApplication*)sender {
    if (_asking) return NSTerminateCancel;  // the question already on screen stands
    _asking = YES;
    [self decideWhetherToClose:^(BOOL close) {
        self->_asking = NO;
        if (close) quillmere::_hard_exit();
        [sender replyToApplicationShouldTerminate:NO];
    }];
    return NSTerminateLater;
}

// WKWebView downloads nothing unless told to: links with a download attribute (the
// export) and answers it cannot show become downloads.
- (void)webView:(WKWebView*)webView
    decidePolicyForNavigationAction:(WKNavigationAction*)action
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decisionHandler {
    (void)webView;
    decisionHandler(action.shouldPerformDownload ? WKNavigationActionPolicyDownload : WKNavigationActionPolicyAllow);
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
    try {
        if (folder != nil) {
            const auto path = quillmere::unique_download_path(folder.path.UTF8String,
                                                              suggestedFilename != nil ? suggestedFilename.UTF8String : "");
            destination = [NSURL fileURLWithPath:[NSString stringWithUTF8String:path.c_str()]];
        }
    } catch (...) {
        destination = nil;
    }
    if (destination != nil) {
        if (_destinations == nil) _destinations = [NSMapTable strongToStrongObjectsMapTable];
        [_destinations setObject:destination.path forKey:download];
    } else {
        [self reportDownload:@(quillmere::DOWNLOAD_FAILED_CALL) text:@"The Downloads folder could not be found."];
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

void begin_user_activity() {
    user_activity = [[NSProcessInfo processInfo]
        beginActivityWithOptions:NSActivityUserInitiated
                          reason:@"Writing a note or downloading the model"];
}

void end_user_activity() {
    if (user_activity != nil) [[NSProcessInfo processInfo] endActivity:user_activity];
    user_activity = nil;
}

NSString* text(const std::string& value) { return [NSString stringWithUTF8String:value.c_str()]; }

NSMenuItem* menu_item(NSString* title, SEL action, NSString* key) {
    return [[NSMenuItem alloc] initWithTitle:title action:action keyEquivalent:key];
}

// Without an Edit menu the web view's text fields get no copy, cut, paste or undo
// keys. Quit asks the application to terminate, which takes the path out above.
NSMenu* main_menu(NSString* name) {
    NSMenu* bar = [[NSMenu alloc] init];

    NSMenu* application = [[NSMenu alloc] initWithTitle:name];
    [application addItem:menu_item([@"Quit " stringByAppendingString:name], @selector(terminate:), @"q")];
    NSMenuItem* application_item = [[NSMenuItem alloc] init];
    application_item.submenu = application;
    [bar addItem:application_item];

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
    NSMenuItem* edit_item = [[NSMenuItem alloc] init];
    edit_item.submenu = edit;
    [bar addItem:edit_item];
    return bar;
}

}  // namespace

std::string window_toolkit() { return "Cocoa with WKWebView"; }

void run_window(const WindowSpec& wanted) {
    @autoreleasepool {
        NSApplication* application = [NSApplication sharedApplication];
        if (application == nil) throw WindowError("Cocoa cannot start the application");
        [application setActivationPolicy:NSApplicationActivationPolicyRegular];
        application.mainMenu = main_menu(text(wanted.title));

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
        WKWebView* view = [[WKWebView alloc] initWithFrame:frame configuration:configuration];
        if (view == nil) throw WindowError("WebKit cannot create the web view");
        view.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
        view.navigationDelegate = window_delegate;
        window_delegate.view = view;
        window.contentView = view;
        set_activity_hooks(begin_user_activity, end_user_activity);
        [view loadRequest:[NSURLRequest requestWithURL:[NSURL URLWithString:text(wanted.address)]]];

        [window center];
        [window makeKeyAndOrderFront:nil];
        [application activateIgnoringOtherApps:YES];
        [application run];
    }
}

}  // namespace quillmere

#endif  // __APPLE__
