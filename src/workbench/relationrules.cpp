/*
 * Loads and saves the JSON rule file and picks the rules of one kind out of it. The table in
 * ruleKinds() ties each enum value to its member name in the file, so a changed key no longer
 * finds the rules already stored under the old one. Read and write report failure as text, and an
 * empty string means success.
 */
#include "relationrules.h"

#include "replacefile.h"
#include "tr.h"

#include <QFile>
#include <QJsonDocument>

namespace {

QString ruleFilePath()
{
    return Common::getTreePath("autoRelation.json");
}

} // namespace

const QVector<RuleKind> &ruleKinds()
{
    static const QVector<RuleKind> kinds{
        {Common::FesAna, "ana", Tr::tr("模拟量")},
        {Common::FesAnaCtrl, "anaCtrl", Tr::tr("模拟量控制")},
        {Common::FesDig, "dig", Tr::tr("数字量")},
        {Common::FesDigCtrl, "digCtrl", Tr::tr("数字量控制")},
        {Common::FesAcc, "acc", Tr::tr("累积量")},
        {Common::FesMix, "mix", Tr::tr("混合量")},
        {Common::FesMixCtrl, "mixCtrl", Tr::tr("混合量控制")},
    };
    return kinds;
}

QJsonObject rulesOfKind(const QJsonObject &rules, Common::FesPtTempType kind)
{
    for (const RuleKind &ruleKind : ruleKinds()) {
        if (ruleKind.kind == kind)
            return rules.value(ruleKind.key).toObject();
    }
    return {};
}

QString readRuleFile(QJsonObject &rules)
{
    QFile file(ruleFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return Tr::tr("tree文件夹下缺少autoRelation.json文件");

    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return Tr::tr("json文件格式错误");
    // Assigned only after both checks, so a failed read leaves the caller's object as it was.
    rules = document.object();
    return {};
}

QString writeRuleFile(const QJsonObject &rules)
{
    const QString error =
        replaceFile(ruleFilePath(), QJsonDocument(rules).toJson(QJsonDocument::Indented));
    return error.isEmpty() ? QString() : Tr::tr("无法保存 %1: %2").arg(ruleFilePath(), error);
}
