// The create-database wizard behind main-menu item 4.
#pragma once

// Asks five questions about a lottery, shows the answers for review, writes
// the new database file (after a warning when one of that name exists),
// lists it in the catalogue and offers to make it current. Esc at a question
// leaves with nothing written. The current names are reloaded whenever the
// current database changes or is replaced.
void CreateDatabase();
