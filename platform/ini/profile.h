#pragma once
// The settings file ("data.ini") in the Windows profile format: "[section]"
// lines, then "key=value" lines, text in code page 936, lines ended by CR LF.
#include <QString>

namespace kv::ini {

// Reads the value of key in section of the file at path. Section and key names match without
// regard to ASCII case; the first matching section and the first matching key in it count.
// Blanks around the value are dropped and a value in matching double or single quotes loses
// them; the value is cut to 143 bytes of code page 936 at a character boundary.
// A non-empty value is returned and the file is left alone. An empty one (no file, section or
// key, or an empty value) makes the default be written under section/key and returned.
//
// A default of blanks (" ") is written as such but reads back empty, so every call returns the
// default and writes it again; the rewrite leaves the same single line, and a file whose
// content would not change is not touched at all.
QString GetIniString(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& path);

// Writes key=value into section of the file at path: an existing key (the first in the first
// matching section) gets the new value in place, a missing key is added at the end of its
// section, a missing section at the end of the file, a missing file is created. Every other
// line stays as it was. The file is replaced atomically; one that cannot be read or written
// is left alone without a report. Line breaks inside the texts are written as blanks.
void WriteIniString(const QString& section, const QString& key, const QString& value,
                    const QString& path);

}  // namespace kv::ini
