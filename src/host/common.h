#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <optional>

class QModelIndex;
class QWidget;

/// Directories, names and conversions that the host and its plug-ins agree on.
class Common
{
    Q_DECLARE_TR_FUNCTIONS(Common)

public:
    /// The group of a back-end point.
    enum TezGroup : int { NoGroup = -1, GroupAcc, GroupAna, GroupDig, GroupMix };

    /// The kind of a front-end point.
    enum FesPtTempType : int { FesAcc, FesAna, FesDig, FesMix, FesAnaCtrl, FesDigCtrl, FesMixCtrl };

    /// The item role in which a tree keeps the identifier that getIDData() reads.
    static constexpr int IdRole = Qt::UserRole;

    /// The home holds config/, data/ and log/. The path is absolute, without a final slash.
    static QString getArdoHome();
    static void setArdoHome(const QString &path);

    /// The path of \a file in a folder of config/; without a file, the folder and a final slash.
    static QString getTablePath(const QString &file = {});
    static QString getTreePath(const QString &file = {});
    static QString getStylePath(const QString &file = {});

    /// Names the rows of a definition that \a where selects; the clause may end in ORDER BY.
    static QString createViewName(const QString &definitionFile, const QString &where);
    /// Takes a view name apart. Returns false, and an empty clause, for a plain definition file.
    static bool splitViewName(const QString &name, QString &definitionFile, QString &where);

    /// A tag without a dot is all "after" and has nothing "before".
    static QString getAfterLastDot(const QString &tag);
    static QString getBeforeLastDot(const QString &tag);
    static QString getAfterFirstDot(const QString &tag);

    /// The first surrogate of \a text without its partner, which neither engine stores as typed:
    /// SQLite joins it to the character after it, MariaDB makes it "?".
    static std::optional<char32_t> unpairedSurrogate(const QString &text);
    /// The first code point of \a text that no text may hold: NUL; a surrogate without its
    /// partner, which neither engine stores as typed; U+FFFE or U+FFFF, which XML cannot carry.
    static std::optional<char32_t> unstorableCharacter(const QString &text);
    /// The first code point of \a text that a tag or a name must not hold: an unstorable one; a
    /// control character such as a line break or U+0001, or U+2028 or U+2029, which break the
    /// lists and files that show the tag; an invisible format character such as U+200B, U+202E,
    /// U+FEFF or U+00AD, which makes two tags that look alike differ; or another noncharacter. A
    /// surrogate pair, such as an emoji, is one code point like any other.
    static std::optional<char32_t> characterBarredFromName(const QString &text);
    /// A code point as the user is told it: "U+200B".
    static QString codePointText(char32_t code);

    /// The code of a choice shown as "code:text"; a plain value is its own code.
    static QString choiceCode(const QString &value);

    static bool isPointType(int group);
    /// The group's name for the user; empty for no group.
    static QString pointTypeDesc(int group);
    /// Between a group and the POINT_TYPE of its back-end points.
    static QString groupToPtType(int group);
    static TezGroup ptTypeToGroup(const QString &pointType);
    /// The POINT_TYPE of a kind's front-end point templates.
    static QString getFesPointTempType(int kind);

    static QString getIDData(const QModelIndex &index);

    /// Loads lib<name>.so from the program's folder and asks it for a widget. Returns null, and
    /// the reason in \a error, when there is no such plug-in.
    static QWidget *createPluginWidget(QWidget *parent, const QString &name,
                                       const QVector<void *> &arguments, QString *error = nullptr);
};
