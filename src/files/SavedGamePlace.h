#pragma once

#include <QString>

namespace platform {
class Desktop;
}

namespace files {

// Where Save and Restore keep Jigsaw.cfg. Both ask here, so that they always
// agree on the place.
//
// Beside the program, as the game always kept it, wherever the player may make
// a file there (a build, or a copy of the game in a folder of the player's
// own), and also where a Jigsaw.cfg the player may write already lies there (a
// folder the player may not change, with the player's own saved game put in
// it, which Save writes in place). Anywhere else, as for an installed game in a
// folder only the system may change, the player's own data folder.
QString SavedGameFolder(const platform::Desktop& desktop);

// Jigsaw.cfg in that folder; empty when there is no such folder (no data
// folder can be named).
QString SavedGameFilePath(const platform::Desktop& desktop);

// Makes the folder a Save writes into when it is missing, as the data folder is
// before the first Save, readable by the player alone. True when it is there.
bool MakeSavedGameFolder(const QString& folder);

}  // namespace files
