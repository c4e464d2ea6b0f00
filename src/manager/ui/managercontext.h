#pragma once

class ManagerSession;
class MessageSlots;
class PasswordDialog;

// What the tabs of the main window share: the settings with the load / save
// states, the message texts (which a language file may replace) and the
// exit-password dialog, created once so that its prompt can be translated.
struct ManagerContext
{
    ManagerSession *session = nullptr;
    MessageSlots *messages = nullptr;
    PasswordDialog *passwordDialog = nullptr;
};
