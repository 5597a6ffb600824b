/*
 * Implements SQL functions in C++ and registers them on one SQLite connection. SQLite calls each
 * with its arguments as sqlite3_value pointers; textOf() reads them as UTF-8 views and setResult()
 * copies an answer back. A function that returns without setting a result yields NULL, which
 * several use for input they cannot answer. The two trigger switch functions share one bool,
 * passed to them as user data, so each connection has its own switch.
 */
#include "data/sqlitefunctions.h"

#include "data/sqltext.h"
#include "pointkinds.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace {

using Text = std::string_view;

Text textOf(sqlite3_value *value)
{
    // The text must be fetched before its size: sqlite3_value_text() may convert the value, and
    // sqlite3_value_bytes() then counts the converted form. The view points into SQLite's memory
    // and must not outlive the call.
    const auto text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? Text(text, size_t(sqlite3_value_bytes(value))) : Text("");
}

bool isNull(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

void setResult(sqlite3_context *context, Text text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because it may lie in
    // an argument or in concat()'s local string.
    sqlite3_result_text(context, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

// Where there is no dot, npos + 1 is 0: the whole text.
Text afterLastDot(Text text)
{
    return text.substr(text.rfind('.') + 1);
}

Text afterFirstDot(Text text)
{
    return text.substr(text.find('.') + 1);
}

// "a.b.c" gives "a.b" here, while afterLastDot() gives "c" and afterFirstDot() "b.c". Without a
// dot the result is empty, not the whole text.
Text beforeLastDot(Text text)
{
    const size_t dot = text.rfind('.');
    return text.substr(0, dot == Text::npos ? 0 : dot);
}

template<Text (*part)(Text)>
void partOfTag(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (!isNull(arguments[0]))
        setResult(context, part(textOf(arguments[0])));
}

void concat(sqlite3_context *context, int count, sqlite3_value **arguments)
{
    std::string joined;
    for (int index = 0; index < count; ++index) {
        // One NULL makes the whole result NULL, whatever has been joined so far.
        if (isNull(arguments[index]))
            return;
        joined += textOf(arguments[index]);
    }
    setResult(context, joined);
}

void getFesPointType(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const Text word = textOf(arguments[0]);
    for (const FesKindInfo &kind : fesKinds()) {
        if (kind.isNumbered() && kind.word == QLatin1String(word.data(), int(word.size())))
            sqlite3_result_int(context, kind.code);
    }
}

void getMaxRtuDotNo(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // The code is used as a position in fesKinds(), so that list must stay in code order. NULL, a
    // code out of range and a kind that is not numbered all yield NULL.
    const int code = isNull(arguments[1]) ? -1 : sqlite3_value_int(arguments[1]);
    if (code < 0 || code >= fesKinds().size() || !fesKinds()[code].isNumbered())
        return;

    sqlite3 *handle = sqlite3_context_db_handle(context);
    // A table name cannot be bound, so it comes from fesKinds() and just the tag is a parameter.
    // If the highest DOT_NO is 7 the result is 8; with no rows max() is NULL and coalesce() gives
    // 0.
    const QByteArray select = sql("SELECT coalesce(max(DOT_NO) + 1, 0) FROM %1 WHERE RTU_TAG = ?",
                                  Identifier{fesKinds()[code].instanceTable})
                                  .toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, select.constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_bind_value(statement, 1, arguments[0]) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        sqlite3_result_int(context, sqlite3_column_int(statement, 0));
    } else {
        sqlite3_result_error(context, sqlite3_errmsg(handle), -1);
    }
    // Runs on both paths, after errmsg has been read; finalizing the null statement of a failed
    // prepare does nothing.
    sqlite3_finalize(statement);
}

// Raises the message as an SQL error, which ends the calling statement, when the first argument is
// 0, NULL or a text that does not start with a nonzero integer.
void failUnless(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const Text message = textOf(arguments[1]);
    if (!sqlite3_value_int(arguments[0]))
        sqlite3_result_error(context, message.data(), int(message.size()));
}

void isKitTriggerClosed(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_int(context, *static_cast<bool *>(sqlite3_user_data(context)));
}

void setKitTriggerClosed(sqlite3_context *context, int, sqlite3_value **arguments)
{
    *static_cast<bool *>(sqlite3_user_data(context)) = textOf(arguments[0]) == "1";
}

} // namespace

bool registerSqliteFunctions(sqlite3 *handle)
{
    using Function = void (*)(sqlite3_context *, int, sqlite3_value **);
    const auto add = [handle](const char *name, int argumentCount, int flags, Function function,
                              void *data = nullptr, void (*destroy)(void *) = nullptr) {
        // SQLITE_INNOCUOUS lets triggers and views call the function even when trusted_schema is
        // off.
        return sqlite3_create_function_v2(handle, name, argumentCount,
                                          SQLITE_UTF8 | SQLITE_INNOCUOUS | flags, data, function,
                                          nullptr, nullptr, destroy)
               == SQLITE_OK;
    };
    // SQLite may reuse the result of a deterministic function for equal arguments. Those that read
    // a table or the switch, change the switch or raise an error must go without this flag.
    constexpr int pure = SQLITE_DETERMINISTIC;

    // The connection owns its trigger switch.
    auto closed = new bool(false);
    const auto destroy = [](void *data) { delete static_cast<bool *>(data); };

    // Only the first registration gets destroy, so the bool is freed once. SQLite also calls it
    // when that registration fails, and && then keeps the freed pointer from being passed on.
    return add("isKitTriggerClosed", 0, 0, isKitTriggerClosed, closed, destroy)
           && add("setKitTriggerClosed", 1, 0, setKitTriggerClosed, closed)
           && add("getAfterLastDot", 1, pure, partOfTag<afterLastDot>)
           && add("getAfterFirstDot", 1, pure, partOfTag<afterFirstDot>)
           && add("getBeforeLastDot", 1, pure, partOfTag<beforeLastDot>)
           && add("concat", -1, pure, concat) && add("getFesPointType", 1, pure, getFesPointType)
           && add("getMaxRtuDotNo", 2, 0, getMaxRtuDotNo) && add("failUnless", 2, 0, failUnless);
}
