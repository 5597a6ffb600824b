#pragma once

#include <QString>

/// Whether there is a kit of that tag. False when the query fails.
bool findKit(const QString &tag, bool &exists);
/// Whether the kit holds that back-end template. False when the query fails.
bool findMember(const QString &kitTag, const QString &templateTag, bool &exists);
/// Whether the kit's back-end template holds that front-end template. False when the query fails.
bool findFesMember(const QString &kitTag, const QString &templateTag, const QString &fesTemplateTag,
                   bool &exists);

/// Why the kit cannot take that front-end template, in words for the user; empty when it can. All
/// back-end templates of a kit share one front-end template.
QString checkFesTemplateFits(const QString &kitTag, const QString &fesTemplateTag);
