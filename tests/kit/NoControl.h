// The settings a part has that the dialog its family opens has no control for, each with the
// README's words for it. The configuration runners fail on any other setting no shown control
// covers, on a row whose setting a control now covers, and on protection without a control,
// which no row may excuse; the README's list holds exactly the rows' bullets.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalmen::kit {

struct NoControlRow {
    std::string_view parts;     // catalogue names, space-separated
    std::string_view settings;  // the device data's names, space-separated
    std::string_view bullet;    // the README's bullet that names them, its lines joined by a blank
};

// The names of a row's space-separated list (its parts or its settings).
std::vector<std::string> Words(std::string_view list);

// The rows of the 8-bit dialogs and of the PIC24, dsPIC and PIC32 dialogs, in that order.
std::span<const NoControlRow> NoControlRows8();
std::span<const NoControlRow> NoControlRows16();
std::vector<NoControlRow> NoControlRows();

// Code, write, table-read, boot-segment and data-EEPROM protection, by the setting's name.
bool IsProtection(std::string_view setting);

// One setting of a part and whether a shown control's choices change its bits.
struct SettingCover {
    std::string name;
    std::vector<std::string> aliases;
    bool covered = false;
};
// Every part a runner probed (or found alike to one it probed), with its settings.
using PartCovers = std::map<std::string, std::vector<SettingCover>>;

// What is wrong when the parts' settings are held against the rows: a setting without a
// control that no row names, protection without a control, and a row's setting that a part the
// runner saw has with a control now, or has not at all. Empty when all is as listed.
std::string AgainstNoControl(const PartCovers& parts,
                             std::span<const NoControlRow> rows = NoControlRows());

// The bullets of the README's list "Some configuration settings have no control in their
// dialog", each with its lines joined by a blank.
std::vector<std::string> ReadmeNoControlBullets(std::string_view readme);

}  // namespace kalmen::kit
