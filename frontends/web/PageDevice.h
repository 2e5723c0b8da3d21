// What the page asks of the browser beyond html5.h, through PageDevice.js: the first tap's full screen,
// landscape lock and lasting storage, the vibration motor, the page being put away or shown again, and
// the moment the first picture is on screen.
#pragma once

namespace web::device {

extern "C" {
// Calls `changed(user, hidden)` whenever the page is hidden or shown: its visibility changes, or it is
// put away (pagehide) or brought back (pageshow).
void nightdesk_device_watch_page(void (*changed)(void* user, int hidden), void* user);
// From the first tap on: a touch asks for full screen and the landscape lock where the browser allows
// it, and every first tap asks that the save's storage be kept (navigator.storage.persist).
void nightdesk_device_watch_first_tap();
// navigator.vibrate, where the browser has it.
void nightdesk_device_vibrate(int milliseconds);
// Marks the first drawn frame (performance.mark "nightdesk-first-frame") and takes the loading text away.
void nightdesk_device_first_frame();
}

}  // namespace web::device
