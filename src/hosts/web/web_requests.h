// What the user asks of the page around the program (an upload, an import,
// an export, a report) waits in the page until the program is at a safe
// point (platform/safe_point.h): the main menu or the database picker
// waiting for a key, or the program ended. Nothing of it runs in the middle
// of a screen, where the editor holds its own copy of a database or the
// wizard is half-way through making one.
#pragma once

// Registers RunPageRequests as the program's safe-point work; called once by
// main before the program first runs.
void StartPageRequests();

// Runs every request that waits, in the order the page has them: the chosen
// databases, then the import or export, then the reports. True when they may
// have changed the data folder. Called at a safe point, and while the ended
// program waits to be started again.
bool RunPageRequests();

// Called by the host each time the program looks at the keyboard: when a
// request waits and the program has not been at a safe point for a while,
// the page is told once that it waits, and why (the editor open, with its
// file), so that it does not look as if nothing happened.
void NoteWaitingRequests();
