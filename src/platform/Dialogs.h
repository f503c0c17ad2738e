// Modal boxes and file dialogs, behind interfaces: the GUI-free code asks, a Qt backend shows,
// and tests answer from a script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalmen {

enum class MsgType { Warning, Error, Information, Confirmation, Custom };
enum class MsgButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesAbort,
    AbortRetryIgnore,
    AbortIgnore,
    OkAbort
};
enum class MsgResult { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore };

class IMessageBox {
  public:
    virtual ~IMessageBox() = default;
    // A modal box with a caption, a text, an icon kind and a set of buttons.
    virtual MsgResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                                 const std::string& caption = {}) = 0;
    // A plain information box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
};

class IFileDialog {
  public:
    virtual ~IFileDialog() = default;
    // `filter` as "Text (*.txt);;All (*)"; the dialog opens on filter number `selectedFilter`
    // (from 0). Empty optional when cancelled.
    virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                                const std::string& dir = {},
                                                int selectedFilter = 0) = 0;
    virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                                const std::string& dir = {},
                                                const std::string& defaultName = {}) = 0;
};

// Answers boxes from a queue and records every box shown; with an empty queue it answers the
// default (the first button of the set).
class ScriptedMessageBox final : public IMessageBox {
  public:
    struct Shown {
        std::string text;
        MsgType type;
        MsgButtons buttons;
        std::string caption;
    };
    std::deque<MsgResult> answers;
    std::vector<Shown> shown;
    // Runs inside the box, as a modal loop would let other events run meanwhile.
    std::function<void()> whileOpen;

    MsgResult MessageDlg(const std::string& text, MsgType type, MsgButtons buttons,
                         const std::string& caption = {}) override;
    void ShowMessage(const std::string& text) override;
};

class ScriptedFileDialog final : public IFileDialog {
  public:
    struct Asked {
        std::string filter;
        int selectedFilter;
    };
    std::deque<std::optional<std::string>> answers;
    // Every dialog asked for, in order.
    std::vector<Asked> asked;
    std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                        const std::string& dir = {},
                                        int selectedFilter = 0) override;
    std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                        const std::string& dir = {},
                                        const std::string& defaultName = {}) override;
};

}  // namespace kalmen
