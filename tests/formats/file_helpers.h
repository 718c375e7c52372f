#pragma once

#include "../case_names.h"
#include "formats/settings_file.h"
#include "model/editor_model.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker {

// How GoogleTest prints a side in test names and failures.
inline void PrintTo(Side side, std::ostream *out)
{
    *out << SideCaption(side);
}

} // namespace menumaker

namespace menumaker::testing {

// "Load settings" into the model, as the editor does it.
inline Status LoadSettingsInto(EditorModel &model, const std::filesystem::path &directory)
{
    Result<MenuTable> loaded = LoadSettings(model.table(), directory);
    if (!loaded.ok())
        return loaded.status();
    model.setTable(std::move(loaded).value());
    return Status::success();
}

// A fresh directory below the system's temporary one, removed with everything in it.
class TemporaryDirectory
{
public:
    TemporaryDirectory()
    {
        // create_directory succeeds only for a directory that did not exist before.
        std::random_device seed;
        std::mt19937_64 random(seed());
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do
            path_ = base / ("menumaker-" + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    ~TemporaryDirectory()
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        // Windows removes no read-only file.
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory &) = delete;
    TemporaryDirectory &operator=(const TemporaryDirectory &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes from "0E 0C 00 ..." for readable expectations.
inline std::string Hex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Settings file text: each line ended by CR LF.
inline std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

inline std::vector<MenuRow> Rows(const EditorModel &model)
{
    std::vector<MenuRow> rows;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        rows.push_back(model.row(row));
    return rows;
}

inline bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// A small Axis table that makes both files: the defaults and one value typed.
inline EditorModel AxisTable()
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    model.setRowText(0, RowField::Left, "12");
    return model;
}

// Names of the files in a directory, to show nothing else was left behind.
inline std::string Listing(const std::filesystem::path &directory)
{
    std::string names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        names += entry.path().filename().string() + "\n";
    return names;
}

} // namespace menumaker::testing
