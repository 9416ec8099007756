// The native window on macOS: a Cocoa window holding a WKWebView. Objective-C++,
// compiled with ARC on Apple platforms only (cmake/Packaging.cmake adds it).
//
// Threading: run_window() runs on the main thread, which AppKit requires for its
// windows and its run loop. The web view keeps its data in a non-persistent store:
// nothing the page does (cookies, local storage, caches) is written to disk. WebKit's
// helper processes are services that the system starts, not children of this process.
// Closing the window stops the run loop; the process then ends through the hard exit,
// so the application is never asked to terminate (that would run exit handlers).
// A file that the page downloads (the exported note) goes to the user's Downloads
// folder under a name that is still free, never over an earlier file.
#ifdef __APPLE__

#include "host/window.h"
#include "host/window_downloads.h"

#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

@interface QuillmereWindowDelegate : NSObject <NSWindowDelegate, WKNavigationDelegate, WKDownloadDelegate>
@end

@implementation QuillmereWindowDelegate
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
    completionHandler(destination);  // nil cancels the download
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

// The window's delegate; the window holds it weakly.
QuillmereWindowDelegate* window_delegate = nil;

NSString* text(const std::string& value) { return [NSString stringWithUTF8String:value.c_str()]; }

NSMenuItem* menu_item(NSString* title, SEL action, NSString* key) {
    return [[NSMenuItem alloc] initWithTitle:title action:action keyEquivalent:key];
}

// Without an Edit menu the web view's text fields get no copy, cut, paste or undo
// keys. Quit closes the window (the way out is always the window closing).
NSMenu* main_menu(NSString* name) {
    NSMenu* bar = [[NSMenu alloc] init];

    NSMenu* application = [[NSMenu alloc] initWithTitle:name];
    [application addItem:menu_item([@"Quit " stringByAppendingString:name], @selector(performClose:), @"q")];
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
        window.delegate = window_delegate;

        WKWebViewConfiguration* configuration = [[WKWebViewConfiguration alloc] init];
        configuration.websiteDataStore = [WKWebsiteDataStore nonPersistentDataStore];
        WKWebView* view = [[WKWebView alloc] initWithFrame:frame configuration:configuration];
        if (view == nil) throw WindowError("WebKit cannot create the web view");
        view.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
        view.navigationDelegate = window_delegate;
        window.contentView = view;
        [view loadRequest:[NSURLRequest requestWithURL:[NSURL URLWithString:text(wanted.address)]]];

        [window center];
        [window makeKeyAndOrderFront:nil];
        [application activateIgnoringOtherApps:YES];
        [application run];
    }
}

}  // namespace quillmere

#endif  // __APPLE__
