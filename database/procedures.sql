----------------------------------------------------------------------------------------------------
-- Copies

@define copyRecord
    PERFORM failUnless(EXISTS (SELECT 1 FROM ${argument} WHERE TAG_NAME = :source), '要复制的记录不存在');
    PERFORM failUnless(:target <> '' AND instr(:target, '.') = 0, '标签名不能为空, 也不能含有"."');
    @insert ${argument}
        TAG_NAME = :target
        DESCRIPTION = :description
        * = ${argument} s
    FROM ${argument} s WHERE s.TAG_NAME = :source;
@end

@define copyChildRows
    @insert ${argument}
        TAG_NAME = concat(:target, '.', getAfterLastDot(s.TAG_NAME))
        DEV_TP_NAME = :target
        * = ${argument} s
    FROM ${argument} s WHERE s.DEV_TP_NAME = :source;
@end

@define copyKitRows
    @insert ${argument}
        PLUGIN_NAME = :target
        * = ${argument} s
    FROM ${argument} s WHERE s.PLUGIN_NAME = :source;
@end

CREATE PROCEDURE copyDevTemp(source, target, description)
BEGIN
    @use copyRecord dev_temp_def
    @each group
        @use copyChildRows ${template}
    @end
END;

CREATE PROCEDURE copyFesTemp(source, target, description)
BEGIN
    @use copyRecord fes_dev_temp_def
    @each fesTemplateTable
        @use copyChildRows ${fesTemplate}
    @end
END;

-- The trigger stays on, since a rollback would not switch it on again; its rows are replaced.
CREATE PROCEDURE copyPlugin(source, target, description)
BEGIN
    @use copyRecord temp_plugin
    @use copyKitRows temp_plugin_dev_map
    @use copyKitRows temp_plugin_fes_dev_map
    @each group
        DELETE FROM ${map} WHERE PLUGIN_NAME = :target;
        @use copyKitRows ${map}
    @end
END;

----------------------------------------------------------------------------------------------------
-- Kits

CREATE PROCEDURE closeMyTrigger(closed)
BEGIN
    PERFORM setKitTriggerClosed(:closed);
END;

-- The attached front-end template that has an input point of the map row's kind and name.
@define namesakeSource
    FROM temp_plugin_fes_dev_map f JOIN fes_dev_pt_temp_def p
    WHERE f.PLUGIN_NAME = ${map}.PLUGIN_NAME AND f.TEMP_NAME = ${map}.TEMP_NAME
        AND ${map}.FES_TEMP_NAME IN ('', f.FES_TEMP_NAME)
        AND p.TAG_NAME = concat(f.FES_TEMP_NAME, '.', ${map}.TEMP_POINT_NAME) AND p.POINT_TYPE = ${inputCode}
@end

-- The argument selects back-end templates of the kit.
@define relateByName
    PERFORM failUnless(EXISTS (SELECT 1 FROM temp_plugin WHERE TAG_NAME = :kit), '套件不存在');
    @each group
        INSERT INTO ${map} (PLUGIN_NAME, TEMP_NAME, TEMP_POINT_NAME)
        SELECT k.PLUGIN_NAME, k.TEMP_NAME, getAfterLastDot(t.TAG_NAME)
        FROM temp_plugin_dev_map k JOIN ${template} t ON t.DEV_TP_NAME = k.TEMP_NAME
        WHERE ${argument} AND NOT EXISTS (
            SELECT 1 FROM ${map} m WHERE m.PLUGIN_NAME = k.PLUGIN_NAME AND m.TEMP_NAME = k.TEMP_NAME
                AND m.TEMP_POINT_NAME = getAfterLastDot(t.TAG_NAME));

        UPDATE ${map} SET ${firstInput} = TEMP_POINT_NAME, FES_TEMP_NAME = (
            SELECT min(f.FES_TEMP_NAME)
            @use namesakeSource
        )
        WHERE ${argument} AND ${firstInput} IN ('', TEMP_POINT_NAME) AND EXISTS (
            SELECT 1
            @use namesakeSource
        );
    @end
@end

CREATE PROCEDURE autoRelationByPlugin(kit)
BEGIN
    @use relateByName PLUGIN_NAME = :kit
END;

CREATE PROCEDURE autoRelationByPluginDev(kit, template)
BEGIN
    @use relateByName PLUGIN_NAME = :kit AND TEMP_NAME = :template
END;

----------------------------------------------------------------------------------------------------
-- Interlocks

@define ofDevicePoints
    WHERE :pointTable = '${point}' AND p.POINT_TP_NAME = :templatePoint
@end

-- Generating an interlock of the same tag again replaces it.
CREATE PROCEDURE createOptLock(pointTable, templatePoint, interlockTag, interlockNumber)
BEGIN
    PERFORM failUnless(:pointTable IN ('analog', 'digital', 'mix'), '只有控制点才有闭锁出口');
    @each group
        DELETE FROM opt_interlock_output WHERE INTERLOCK_TAG = :interlockTag AND KEY_ID_TAG IN (
            SELECT concat('${point}.', p.TAG_NAME) FROM ${point} p
            @use ofDevicePoints
        );
        INSERT INTO opt_interlock_output (KEY_ID_TAG, INTERLOCK_TAG, INTERLOCK_NUM)
        SELECT concat('${point}.', p.TAG_NAME), :interlockTag, :interlockNumber FROM ${point} p
        @use ofDevicePoints
        ;
        INSERT INTO opt_interlock_input (KEY_ID_TAG, INTERLOCK_TAG, INPUT_NO, INPUT_TAG)
        SELECT concat('${point}.', p.TAG_NAME), :interlockTag, s.NO, s.DEV_TAG FROM ${point} p, export_seq s
        @use ofDevicePoints
        ;
    @end
END;
