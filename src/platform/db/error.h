#pragma once
// A failure of the database layer, with a text fit to show the user after "Error : ".

#include <QString>
#include <stdexcept>

namespace db {

enum class ErrorCode {
    FileNotFound,   // the file does not exist (never created by opening)
    Damaged,        // not a database, or failing its integrity check
    WrongFile,      // empty, or not a database of the layout asked for
    Locked,         // the file cannot be opened or locked for our use
    ReadOnly,       // a write to a file that can only be read
    DiskFull,       // the disk has no room for the change
    DuplicateKey,   // a unique index refused the row
    TooLong,        // a text longer than its field
    OutOfRange,     // a number outside its field's range
    Required,       // an empty key field
    TypeMismatch,   // a value that does not fit the field's kind
    NoCurrentRow,   // a recordset is before its first or after its last row
    UnknownName,    // a table, field or index name the layout does not hold
    Other
};

class Error : public std::runtime_error {
public:
    Error(ErrorCode code, const QString& text)
        : std::runtime_error(text.toStdString()), code_(code), text_(text) {}
    ErrorCode code() const { return code_; }
    const QString& text() const { return text_; }

private:
    ErrorCode code_;
    QString text_;
};

}  // namespace db
