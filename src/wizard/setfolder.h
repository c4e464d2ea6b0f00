#pragma once

#include <QString>

class MessageSlots;
struct GenerationInput;

// Where a multi-configuration's files may go. Its folder is the front-end folder's
// folder of its name, found without regard to case: a name such as `metadata` would
// put the set's configurations into the cabinet's METADATA folder and replace its
// `FullList.txt` by the set's menu titles. Finish, the save of an unfinished set and
// `zorbitctl multiconf` all ask here before writing into it.
namespace SetFolder {

enum class Verdict
{
    Usable,     // no folder of that name yet, an empty one, or this multi-configuration's own
    OtherFiles, // a folder that holds another set or other files: the window asks, zorbitctl refuses
    Cabinet,    // a folder the cabinet uses (or one that holds one): always refused
    Unreadable, // its `conf.multiconf` cannot be read, so whose it is is unknown: refused
};

// Judges `folder`, the multi-configuration folder of `input`. A folder is the set's
// own when its `conf.multiconf` carries the set's wizard id (it was generated or
// saved by this set, or loaded from it). The cabinet's folders are METADATA, the
// plug'n play folder, the LED-Wiz folder of `lampwright.wizcfg`, and every folder
// named by the base configuration, the grid (layouts, ROM folders), the existing
// leaves and the cabinet's configurations (the start-up one, those of the
// front-end folder and of the modules), those inside `folder` itself left out;
// names are compared without regard to case, links followed. A folder of other
// files is Usable once the user chose it (`input.allowedFolder`). *error, for all
// but Usable, says why in Treewright's words.
Verdict judge(const GenerationInput &input, const QString &folder, const MessageSlots &messages,
              QString *error);

} // namespace SetFolder
