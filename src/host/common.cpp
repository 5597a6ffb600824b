/*
 * Implements the conversions and text checks that need no state, the loading of plug-in widgets,
 * and the one piece of shared state, the home directory. The config paths are built from that
 * home, so setArdoHome() has to run before one is asked for; until then they begin at "/config".
 * The text checks pass a predicate to one scanner that walks code points, and the type conversions
 * lean on the consecutive values of the enums.
 */
#include "common.h"

#include "pluginwidgetinterface.h"

#include <QDir>
#include <QModelIndex>
#include <QPluginLoader>

namespace {

const QChar viewSeparator = '|';

bool isUnstorable(char32_t code)
{
    return code == 0 || QChar::isSurrogate(code) || code == 0xFFFE || code == 0xFFFF;
}

/// U+FDD0 to U+FDEF and the last two code points of each plane.
bool isNoncharacter(char32_t code)
{
    // The mask drops the lowest bit and the plane number, so U+FFFE, U+FFFF, U+1FFFE and U+10FFFF
    // all give 0xFFFE.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

/// The first code point of \a text that \a matches, a surrogate without its partner taken as a
/// code point by itself.
template<typename Predicate>
std::optional<char32_t> firstCodePoint(const QString &text, const Predicate &matches)
{
    for (int position = 0; position < text.size(); ++position) {
        char32_t code = text[position].unicode();
        // Past the end a null character stands in, which is no low surrogate, so a high surrogate
        // at the end stays unpaired.
        const QChar next = text.size() > position + 1 ? text[position + 1] : QChar();
        if (QChar::isHighSurrogate(code) && next.isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[position], next);
            // Skips the low half: 0xD83D 0xDE00 is tested once as U+1F600, not as two surrogates.
            ++position;
        }
        if (matches(code))
            return code;
    }
    return std::nullopt;
}

QString &home()
{
    static QString path;
    return path;
}

} // namespace

QString Common::getArdoHome()
{
    return home();
}

void Common::setArdoHome(const QString &path)
{
    home() = QDir(path).absolutePath();
}

QString Common::getTablePath(const QString &file)
{
    return home() + "/config/table/" + file;
}

QString Common::getTreePath(const QString &file)
{
    return home() + "/config/tree/" + file;
}

QString Common::getStylePath(const QString &file)
{
    return home() + "/config/style/" + file;
}

QString Common::createViewName(const QString &definitionFile, const QString &where)
{
    return definitionFile + viewSeparator + where;
}

bool Common::splitViewName(const QString &name, QString &definitionFile, QString &where)
{
    const int separator = name.indexOf(viewSeparator);
    // Without a separator the position is -1, for which left() returns the whole name. Only the
    // first separator counts, so the clause may itself contain one.
    definitionFile = name.left(separator);
    where = separator < 0 ? QString() : name.mid(separator + 1);
    return separator >= 0;
}

QString Common::getAfterLastDot(const QString &tag)
{
    return tag.mid(tag.lastIndexOf('.') + 1);
}

QString Common::getBeforeLastDot(const QString &tag)
{
    // left() takes -1 as the whole string, so a tag without a dot needs the 0; "a.b.c" gives
    // "a.b".
    return tag.left(qMax(0, tag.lastIndexOf('.')));
}

QString Common::getAfterFirstDot(const QString &tag)
{
    return tag.mid(tag.indexOf('.') + 1);
}

std::optional<char32_t> Common::unpairedSurrogate(const QString &text)
{
    if (text.isValidUtf16())
        return std::nullopt;
    return firstCodePoint(text, [](char32_t code) { return QChar::isSurrogate(code); });
}

std::optional<char32_t> Common::unstorableCharacter(const QString &text)
{
    return firstCodePoint(text, isUnstorable);
}

std::optional<char32_t> Common::characterBarredFromName(const QString &text)
{
    return firstCodePoint(text, [](char32_t code) {
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return isUnstorable(code) || isNoncharacter(code);
        }
    });
}

QString Common::codePointText(char32_t code)
{
    return QString::asprintf("U+%04X", uint(code));
}

QString Common::choiceCode(const QString &value)
{
    return value.left(value.indexOf(':'));
}

bool Common::isPointType(int group)
{
    return group >= GroupAcc && group <= GroupMix;
}

QString Common::pointTypeDesc(int group)
{
    // The names follow the order of the enum from GroupAcc at 0; value() gives an empty text for
    // -1 or 4.
    return QStringList{tr("累积量"), tr("模拟量"), tr("数字量"), tr("混合量")}.value(group);
}

QString Common::groupToPtType(int group)
{
    return isPointType(group) ? QString::number(group) : QString();
}

Common::TezGroup Common::ptTypeToGroup(const QString &pointType)
{
    bool isNumber = false;
    const int group = choiceCode(pointType).toInt(&isNumber);
    // toInt() yields 0 for text that is no number, which would pass as GroupAcc, so isNumber
    // decides first.
    return isNumber && isPointType(group) ? TezGroup(group) : NoGroup;
}

QString Common::getFesPointTempType(int kind)
{
    return kind >= FesAcc && kind <= FesMixCtrl ? QString::number(kind) : QString();
}

QString Common::getIDData(const QModelIndex &index)
{
    return index.data(IdRole).toString();
}

QWidget *Common::createPluginWidget(QWidget *parent, const QString &name,
                                    const QVector<void *> &arguments, QString *error)
{
    const QString path = QCoreApplication::applicationDirPath() + "/lib" + name + ".so";
    QPluginLoader loader(path);
    // instance() is null if loading fails, and the cast passes that on. The loader's destructor
    // does not unload the library, so the returned widget's code stays in memory.
    auto plugin = qobject_cast<CPluginWidgetInterface *>(loader.instance());

    QWidget *widget = nullptr;
    QWidget *pluginWidget = nullptr;
    if (plugin && plugin->createWidget(parent, true, &widget, &pluginWidget, arguments) && widget)
        return widget;

    if (error) {
        const QString reason = loader.isLoaded() ? tr("它没有提供界面") : loader.errorString();
        *error = tr("无法加载插件 %1: %2").arg(path, reason);
    }
    return nullptr;
}
