/*
 * Reads a CSV file into rows held in memory and then appends them to a workbook, guided by a JSON
 * file of conversion rules. The constructor turns the rules into one template sheet, a list of
 * point sheets, each with its table definition, and a map from point type to sheet. read() takes
 * the template from the first record and a point from each record whose type is not ignored;
 * write() relies on a read() that returned no error. Errors travel as texts, and an empty one
 * means success.
 */
#include "workers/templateconversion.h"

#include "common.h"
#include "data/tezcheckrole.h"
#include "workbook/tablesheet.h"
#include "workbook/tezmodelexcelfun.h"

namespace {

const QString tagColumn = "TAG_NAME";
const QString ownerColumn = "DEV_TP_NAME";
constexpr int noSheet = -1;

} // namespace

TemplateConversion::TemplateConversion(const QString &conversionPath, const QString &subsystem,
                                       const QString &deviceTypeId)
    : m_rules(conversionPath)
{
    const QJsonObject &root = m_rules.root();
    m_template = readSheetRules(m_rules.object(root, "template"));
    // Added after readSheetRules() has compared the constants with the definition, so these two go
    // unchecked; rowOf() goes by the definition's columns and passes over a constant that has
    // none.
    m_template.constants.insert("SUB_SYSTEM", subsystem);
    m_template.constants.insert("DEV_TYPE_ID", deviceTypeId);

    m_typeColumn = m_rules.text(root, "typeColumn");
    readTypes(m_rules.texts(root, "ignoredTypes"), noSheet);
    for (const QJsonObject &rules : m_rules.objects(root, "sheets")) {
        // The size before the append is the index that this sheet is about to get, so the two
        // steps must keep their order.
        readTypes(m_rules.texts(rules, "types"), m_sheets.size());
        m_sheets.append(readSheetRules(rules));
    }
}

QString TemplateConversion::read(const QString &csvPath)
{
    // The constructor cannot return an error, so a fault in the rules comes out here, before a
    // sheet without a model could be used.
    QString error = m_rules.error();
    if (error.isEmpty())
        error = m_csv.read(csvPath);
    if (error.isEmpty())
        error = readTemplate();
    // The first record passes here again: it describes the template and a point at once. After an
    // error the rest go by untouched.
    for (const CsvFile::Record &record : m_csv.records()) {
        if (error.isEmpty())
            error = checkSameTemplate(record);
        if (error.isEmpty())
            error = readPoint(record);
    }
    return error;
}

QString TemplateConversion::write(QXlsx::Document &workbook, const QString &) const
{
    const auto append = [&workbook](const Sheet &sheet) {
        return TableSheet::append(workbook, sheet.name, sheet.model->getHeadCols(), sheet.rows);
    };
    QString error = append(m_template);
    for (const Sheet &sheet : m_sheets) {
        if (error.isEmpty())
            error = append(sheet);
        if (error.isEmpty())
            error = TezModelExcelFun::removeSheetColumn(workbook, sheet.name, ownerColumn);
        if (error.isEmpty())
            error = TezModelExcelFun::removeColumnLastDot(workbook, sheet.name, tagColumn);
    }
    return error;
}

TemplateConversion::Sheet TemplateConversion::readSheetRules(const QJsonObject &rules)
{
    Sheet sheet;
    sheet.name = m_rules.text(rules, "sheet");
    sheet.sources = m_rules.textMap(rules, "columns");
    if (rules.contains("constants"))
        sheet.constants = m_rules.textMap(rules, "constants");
    const QString definition = m_rules.text(rules, "definition");
    if (!m_rules.error().isEmpty())
        return sheet;

    sheet.model = std::make_shared<TezTableModel>(Common::getTablePath(definition));
    const ColMgrDataList &columns = sheet.model->getHeadCols();
    if (columns.isEmpty())
        m_rules.fail(tr("无法读取表定义%1").arg(definition));
    if (!sheet.sources.contains(tagColumn))
        m_rules.fail(tr("%1没有指定%2的来源").arg(sheet.name, tagColumn));
    // A misspelt column would otherwise be dropped in silence, since rowOf() looks up only columns
    // that the definition has.
    for (const QString &column : sheet.sources.keys() + sheet.constants.keys()) {
        if (columns.findCol(column) < 0)
            m_rules.fail(tr("%1中没有%2列").arg(definition, column));
    }
    return sheet;
}

void TemplateConversion::readTypes(const QStringList &types, int sheet)
{
    for (const QString &type : types) {
        if (m_sheetOfType.contains(type))
            m_rules.fail(tr("点类型“%1”出现了多次").arg(type));
        m_sheetOfType.insert(type, sheet);
    }
}

/// The first record speaks for the template.
QString TemplateConversion::readTemplate()
{
    QString error = m_csv.checkColumns(m_template.sources.values() << m_typeColumn);
    if (!error.isEmpty())
        return error;
    if (m_csv.records().isEmpty())
        return m_csv.errorAt(2, tr("没有数据"));

    const CsvFile::Record &first = m_csv.records().first();
    const QString tagTitle = m_template.sources.value(tagColumn);
    m_tag = m_csv.value(first, tagTitle);
    error = m_csv.checkFileName(first, tagTitle);
    return error.isEmpty() ? addRow(m_template, rowOf(m_template, first), first.line) : error;
}

QString TemplateConversion::checkSameTemplate(const CsvFile::Record &record) const
{
    const CsvFile::Record &first = m_csv.records().first();
    for (const QString &title : m_template.sources) {
        const QString value = m_csv.value(record, title);
        if (value.isEmpty() || value == m_csv.value(first, title))
            continue;
        return m_csv.errorAt(record.line, tr("%1“%2”与第%3行不同,一个文件只能描述一个模板")
                                              .arg(title, value, QString::number(first.line)));
    }
    return {};
}

QString TemplateConversion::readPoint(const CsvFile::Record &record)
{
    const QString type = m_csv.value(record, m_typeColumn);
    if (!m_sheetOfType.contains(type))
        return m_csv.errorAt(record.line, tr("未知的%1“%2”").arg(m_typeColumn, type));
    if (m_sheetOfType[type] == noSheet)
        return {};

    Sheet &sheet = m_sheets[m_sheetOfType[type]];
    // Checked until the sheet has its first row, so a file need not have the columns of point
    // types that it does not contain.
    QString error = sheet.rows.isEmpty() ? m_csv.checkColumns(sheet.sources.values()) : QString();
    if (error.isEmpty())
        error = claimName(sheet, record);
    if (!error.isEmpty())
        return error;

    const ColMgrDataList &columns = sheet.model->getHeadCols();
    QStringList row = rowOf(sheet, record);
    // Comes after claimName(), which refuses a dot in the bare name. With template "T1" and point
    // "Ua" the row gets "T1.Ua", and addRow() checks this full tag.
    columns.setValueIn(row, tagColumn, m_tag + '.' + columns.valueIn(row, tagColumn));
    columns.setValueIn(row, ownerColumn, m_tag);
    return addRow(sheet, row, record.line);
}

/// The points of all kinds share one table, and so one set of names.
QString TemplateConversion::claimName(const Sheet &sheet, const CsvFile::Record &record)
{
    const QString title = sheet.sources.value(tagColumn);
    const QString name = m_csv.value(record, title);
    if (name.isEmpty() || name.contains('.'))
        return m_csv.errorAt(record.line, tr("%1“%2”为空或含有“.”").arg(title, name));
    if (const auto code = Common::characterBarredFromName(name)) {
        const QString reason = tr("%1“%2”含有控制字符或不可见字符 %3");
        return m_csv.errorAt(record.line, reason.arg(title, name, Common::codePointText(*code)));
    }

    // A new key starts at 0, which is no line number, so anything above it means that the name is
    // taken. The reference lets the assignment below store the line in the map.
    int &line = m_lineOfPoint[{sheet.model->getTableName(), name}];
    if (line > 0) {
        return m_csv.errorAt(record.line,
                             tr("%1“%2”与第%3行重复").arg(title, name, QString::number(line)));
    }
    line = record.line;
    return {};
}

QStringList TemplateConversion::rowOf(const Sheet &sheet, const CsvFile::Record &record) const
{
    const ColMgrDataList &columns = sheet.model->getHeadCols();
    QStringList row = sheet.model->createDefaultValue(false);
    for (int index = 0; index < columns.size(); ++index) {
        const QString &name = columns[index].name;
        const QString field =
            sheet.sources.contains(name) ? m_csv.value(record, sheet.sources[name]) : QString();
        // The CSV value wins over the constant, and the constant over the running number; with
        // none of them the model's default stays. A running column counts the rows already in the
        // sheet, so the first row gets 0 and the third 2.
        if (!field.isEmpty())
            row[index] = field;
        else if (sheet.constants.contains(name))
            row[index] = sheet.constants[name];
        else if (columns[index].running)
            row[index] = QString::number(sheet.rows.size());
    }
    return row;
}

QString TemplateConversion::addRow(Sheet &sheet, const QStringList &row, int line)
{
    const ColMgrDataList &columns = sheet.model->getHeadCols();
    for (int index = 0; index < columns.size(); ++index) {
        const QString finding = TezCheckRole::checkValue(sheet.model.get(), index, row);
        if (finding.isEmpty())
            continue;
        // A column filled from a constant or a default has no CSV title, so its finding stands
        // alone.
        const QString title = sheet.sources.value(columns[index].name);
        return m_csv.errorAt(line,
                             title.isEmpty() ? finding : tr("“%1”列: %2").arg(title, finding));
    }
    sheet.rows.append(row);
    return {};
}
