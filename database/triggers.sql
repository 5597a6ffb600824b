-- A template's tag has no dot, so the tags of its rows are those between 'tag.' and 'tag/'.

----------------------------------------------------------------------------------------------------
-- Back-end devices and their points

CREATE TRIGGER dev_info_insert AFTER INSERT ON dev_info FOR EACH ROW
BEGIN
    @each group
        @insert ${point}
            TAG_NAME = concat(NEW.TAG_NAME, '.', getAfterLastDot(t.TAG_NAME))
            DEVICE = NEW.TAG_NAME
            POINT_TP_NAME = t.TAG_NAME
            IS_SUMMARY? = NEW.IS_SUMMARY
            * = ${template} t
            * = dev_info NEW
        FROM ${template} t WHERE t.DEV_TP_NAME = NEW.DEV_TP_NAME;
    @end
END;

-- The new point's template point as t; a point that has none gets the defaults.
@define fromTemplatePoint
    FROM ${point} p LEFT JOIN ${template} t ON t.TAG_NAME = NEW.POINT_TP_NAME
    WHERE p.TAG_NAME = NEW.TAG_NAME ${argument};
@end

@define insertOptionalSideRow
    @insert ${side}
        TAG_NAME = NEW.TAG_NAME
        POINT_TP_NAME = NEW.POINT_TP_NAME
        *? = ${template} t
    @use fromTemplatePoint AND NEW.${flag} <> 0
@end

@each group
    CREATE TRIGGER ${point}_insert AFTER INSERT ON ${point} FOR EACH ROW
    BEGIN
        @insert ${relation}
            KEY_ID_TAG = concat('${point}.', NEW.TAG_NAME)
            POINT_TP_NAME = NEW.POINT_TP_NAME
            *? = ${template} t
        @use fromTemplatePoint
    END;

    @each optionalSide
        CREATE TRIGGER ${side}_with_point AFTER INSERT ON ${point} FOR EACH ROW
        WHEN NEW.${flag} <> 0
        BEGIN
            @use insertOptionalSideRow
        END;

        CREATE TRIGGER ${side}_switch AFTER UPDATE ON ${point} FOR EACH ROW
        WHEN (NEW.${flag} <> 0) <> (OLD.${flag} <> 0)
        BEGIN
            DELETE FROM ${side} WHERE TAG_NAME IN (OLD.TAG_NAME, NEW.TAG_NAME);
            @use insertOptionalSideRow
        END;
    @end

    CREATE TRIGGER ${point}_retag AFTER UPDATE ON ${point} FOR EACH ROW
    WHEN NEW.TAG_NAME <> OLD.TAG_NAME OR coalesce(NEW.POINT_TP_NAME, '') <> coalesce(OLD.POINT_TP_NAME, '')
    BEGIN
        UPDATE ${relation} SET KEY_ID_TAG = concat('${point}.', NEW.TAG_NAME), POINT_TP_NAME = NEW.POINT_TP_NAME
        WHERE KEY_ID_TAG = concat('${point}.', OLD.TAG_NAME);
        @each optionalSide
            UPDATE ${side} SET TAG_NAME = NEW.TAG_NAME, POINT_TP_NAME = NEW.POINT_TP_NAME
            WHERE TAG_NAME = OLD.TAG_NAME;
        @end
        UPDATE opt_interlock_output SET KEY_ID_TAG = concat('${point}.', NEW.TAG_NAME)
        WHERE KEY_ID_TAG = concat('${point}.', OLD.TAG_NAME);
    END;

    CREATE TRIGGER ${point}_delete AFTER DELETE ON ${point} FOR EACH ROW
    BEGIN
        DELETE FROM ${relation} WHERE KEY_ID_TAG = concat('${point}.', OLD.TAG_NAME);
        @each optionalSide
            DELETE FROM ${side} WHERE TAG_NAME = OLD.TAG_NAME;
        @end
        DELETE FROM opt_interlock_output WHERE KEY_ID_TAG = concat('${point}.', OLD.TAG_NAME);
    END;
@end

CREATE TRIGGER opt_interlock_output_retag AFTER UPDATE ON opt_interlock_output FOR EACH ROW
BEGIN
    UPDATE opt_interlock_input SET KEY_ID_TAG = NEW.KEY_ID_TAG, INTERLOCK_TAG = NEW.INTERLOCK_TAG
    WHERE KEY_ID_TAG = OLD.KEY_ID_TAG AND INTERLOCK_TAG = OLD.INTERLOCK_TAG;
END;

CREATE TRIGGER opt_interlock_output_delete AFTER DELETE ON opt_interlock_output FOR EACH ROW
BEGIN
    DELETE FROM opt_interlock_input WHERE KEY_ID_TAG = OLD.KEY_ID_TAG AND INTERLOCK_TAG = OLD.INTERLOCK_TAG;
END;

----------------------------------------------------------------------------------------------------
-- Front-end devices and their points

CREATE TRIGGER fes_dev_info_insert AFTER INSERT ON fes_dev_info FOR EACH ROW
BEGIN
    @each numberedKind
        @insert ${instance}
            TAG_NAME = concat(NEW.RTU_TAG, '.', n.DOT_NO)
            DOT_NO = n.DOT_NO
            DEV_TAG = NEW.TAG_NAME
            ${link} = t.TAG_NAME
            BASE? = t.REVISE
            COEFF? = t.RATIO
            * = ${fesTemplate} t
            * = fes_dev_info NEW
        FROM (SELECT TAG_NAME,
                     (SELECT coalesce(max(DOT_NO), -1) FROM ${instance} WHERE RTU_TAG = NEW.RTU_TAG)
                         + row_number() OVER (ORDER BY SEQ_NO, TAG_NAME) AS DOT_NO
              FROM ${fesTemplate} WHERE DEV_TP_NAME = NEW.DEV_TP_NAME AND ${isOfKind}) n
        CROSS JOIN ${fesTemplate} t WHERE t.TAG_NAME = n.TAG_NAME;
    @end
    @insert fes_data_block
        TAG_NAME = concat(NEW.TAG_NAME, '.', getAfterLastDot(t.TAG_NAME))
        DEV_TAG = NEW.TAG_NAME
        FES_POINT_TP_NAME = t.TAG_NAME
        * = fes_data_block_temp t
        * = fes_dev_info NEW
    FROM fes_data_block_temp t WHERE t.DEV_TP_NAME = NEW.DEV_TP_NAME;
END;

-- The number of a deleted point may be given out again, so nothing may go on naming it.
@each pointKind
    CREATE TRIGGER ${instance}_delete AFTER DELETE ON ${instance} FOR EACH ROW
    BEGIN
        @each deviceComponent
            UPDATE ${side} SET ${numberColumn} = -1
            WHERE ${numberColumn} = OLD.DOT_NO AND EXISTS (
                SELECT 1 FROM ${point} p
                WHERE p.TAG_NAME = substr(${side}.${key}, length('${keyPrefix}') + 1) AND p.RTU_TAG = OLD.RTU_TAG);
        @end
    END;
@end

----------------------------------------------------------------------------------------------------
-- Back-end templates

@define retagChildRows
    UPDATE ${argument}
    SET TAG_NAME = concat(NEW.TAG_NAME, '.', getAfterLastDot(TAG_NAME)), DEV_TP_NAME = NEW.TAG_NAME
    WHERE DEV_TP_NAME = OLD.TAG_NAME;
@end

CREATE TRIGGER dev_temp_def_retag AFTER UPDATE ON dev_temp_def FOR EACH ROW
WHEN NEW.TAG_NAME <> OLD.TAG_NAME
BEGIN
    UPDATE temp_plugin_dev_map SET TEMP_NAME = NEW.TAG_NAME WHERE TEMP_NAME = OLD.TAG_NAME;
    UPDATE temp_plugin_fes_dev_map SET TEMP_NAME = NEW.TAG_NAME WHERE TEMP_NAME = OLD.TAG_NAME;
    UPDATE dev_info SET DEV_TP_NAME = NEW.TAG_NAME WHERE DEV_TP_NAME = OLD.TAG_NAME;
    @each group
        @use retagChildRows ${template}
        UPDATE ${map} SET TEMP_NAME = NEW.TAG_NAME WHERE TEMP_NAME = OLD.TAG_NAME;
        UPDATE ${point} SET POINT_TP_NAME = concat(NEW.TAG_NAME, '.', getAfterLastDot(POINT_TP_NAME))
        WHERE POINT_TP_NAME > concat(OLD.TAG_NAME, '.') AND POINT_TP_NAME < concat(OLD.TAG_NAME, '/');
    @end
END;

CREATE TRIGGER dev_temp_def_delete AFTER DELETE ON dev_temp_def FOR EACH ROW
BEGIN
    DELETE FROM temp_plugin_dev_map WHERE TEMP_NAME = OLD.TAG_NAME;
    @each group
        DELETE FROM ${template} WHERE DEV_TP_NAME = OLD.TAG_NAME;
    @end
END;

@each group
    CREATE TRIGGER ${template}_insert AFTER INSERT ON ${template} FOR EACH ROW
    WHEN EXISTS (SELECT 1 FROM temp_plugin_dev_map WHERE TEMP_NAME = NEW.DEV_TP_NAME)
    BEGIN
        INSERT INTO ${map} (PLUGIN_NAME, TEMP_NAME, TEMP_POINT_NAME)
        SELECT k.PLUGIN_NAME, k.TEMP_NAME, getAfterLastDot(NEW.TAG_NAME) FROM temp_plugin_dev_map k
        WHERE k.TEMP_NAME = NEW.DEV_TP_NAME AND NOT EXISTS (
            SELECT 1 FROM ${map} m WHERE m.PLUGIN_NAME = k.PLUGIN_NAME AND m.TEMP_NAME = k.TEMP_NAME
                AND m.TEMP_POINT_NAME = getAfterLastDot(NEW.TAG_NAME));
    END;

    CREATE TRIGGER ${template}_rename AFTER UPDATE ON ${template} FOR EACH ROW
    WHEN getAfterLastDot(NEW.TAG_NAME) <> getAfterLastDot(OLD.TAG_NAME)
    BEGIN
        UPDATE ${map} SET TEMP_POINT_NAME = getAfterLastDot(NEW.TAG_NAME)
        WHERE TEMP_NAME = NEW.DEV_TP_NAME AND TEMP_POINT_NAME = getAfterLastDot(OLD.TAG_NAME);
    END;

    CREATE TRIGGER ${template}_delete AFTER DELETE ON ${template} FOR EACH ROW
    BEGIN
        DELETE FROM ${map} WHERE TEMP_NAME = OLD.DEV_TP_NAME AND TEMP_POINT_NAME = getAfterLastDot(OLD.TAG_NAME);
    END;
@end

----------------------------------------------------------------------------------------------------
-- Front-end templates

CREATE TRIGGER fes_dev_temp_def_retag AFTER UPDATE ON fes_dev_temp_def FOR EACH ROW
WHEN NEW.TAG_NAME <> OLD.TAG_NAME
BEGIN
    UPDATE temp_plugin_fes_dev_map SET FES_TEMP_NAME = NEW.TAG_NAME WHERE FES_TEMP_NAME = OLD.TAG_NAME;
    UPDATE fes_dev_info SET DEV_TP_NAME = NEW.TAG_NAME WHERE DEV_TP_NAME = OLD.TAG_NAME;
    @each fesTemplateTable
        @use retagChildRows ${fesTemplate}
    @end
    @each group
        UPDATE ${map} SET FES_TEMP_NAME = NEW.TAG_NAME WHERE FES_TEMP_NAME = OLD.TAG_NAME;
        UPDATE ${template} SET SEC_DEVTP_NAME = NEW.TAG_NAME WHERE SEC_DEVTP_NAME = OLD.TAG_NAME;
    @end
    @each fesKind
        UPDATE ${instance} SET ${link} = concat(NEW.TAG_NAME, '.', getAfterLastDot(${link}))
        WHERE ${link} > concat(OLD.TAG_NAME, '.') AND ${link} < concat(OLD.TAG_NAME, '/');
    @end
END;

CREATE TRIGGER fes_dev_temp_def_delete AFTER DELETE ON fes_dev_temp_def FOR EACH ROW
BEGIN
    DELETE FROM temp_plugin_fes_dev_map WHERE FES_TEMP_NAME = OLD.TAG_NAME;
    @each fesTemplateTable
        DELETE FROM ${fesTemplate} WHERE DEV_TP_NAME = OLD.TAG_NAME;
    @end
END;

-- Gives the kit relations that name the OLD point another name.
@define renameInKits
    @each pointKind
        @each kitComponent
            UPDATE ${map} SET ${kitColumn} = ${argument}
            WHERE OLD.POINT_TYPE = ${code} AND FES_TEMP_NAME = OLD.DEV_TP_NAME
                AND ${kitColumn} = getAfterLastDot(OLD.TAG_NAME);
        @end
    @end
@end

CREATE TRIGGER fes_dev_pt_temp_def_rename AFTER UPDATE ON fes_dev_pt_temp_def FOR EACH ROW
WHEN getAfterLastDot(NEW.TAG_NAME) <> getAfterLastDot(OLD.TAG_NAME)
BEGIN
    @use renameInKits getAfterLastDot(NEW.TAG_NAME)
END;

CREATE TRIGGER fes_dev_pt_temp_def_delete AFTER DELETE ON fes_dev_pt_temp_def FOR EACH ROW
BEGIN
    @use renameInKits ''
END;

----------------------------------------------------------------------------------------------------
-- Kits

CREATE TRIGGER temp_plugin_retag AFTER UPDATE ON temp_plugin FOR EACH ROW
WHEN NEW.TAG_NAME <> OLD.TAG_NAME
BEGIN
    UPDATE temp_plugin_dev_map SET PLUGIN_NAME = NEW.TAG_NAME WHERE PLUGIN_NAME = OLD.TAG_NAME;
    UPDATE temp_plugin_fes_dev_map SET PLUGIN_NAME = NEW.TAG_NAME WHERE PLUGIN_NAME = OLD.TAG_NAME;
    @each group
        UPDATE ${map} SET PLUGIN_NAME = NEW.TAG_NAME WHERE PLUGIN_NAME = OLD.TAG_NAME;
    @end
END;

@define deleteKitRows
    @each group
        DELETE FROM ${map} WHERE ${argument};
    @end
    DELETE FROM temp_plugin_fes_dev_map WHERE ${argument};
@end

CREATE TRIGGER temp_plugin_delete AFTER DELETE ON temp_plugin FOR EACH ROW
BEGIN
    @use deleteKitRows PLUGIN_NAME = OLD.TAG_NAME
    DELETE FROM temp_plugin_dev_map WHERE PLUGIN_NAME = OLD.TAG_NAME;
END;

CREATE TRIGGER temp_plugin_dev_map_insert AFTER INSERT ON temp_plugin_dev_map FOR EACH ROW
WHEN NOT isKitTriggerClosed()
BEGIN
    @each group
        INSERT INTO ${map} (PLUGIN_NAME, TEMP_NAME, TEMP_POINT_NAME)
        SELECT NEW.PLUGIN_NAME, NEW.TEMP_NAME, getAfterLastDot(TAG_NAME) FROM ${template}
        WHERE DEV_TP_NAME = NEW.TEMP_NAME;
    @end
END;

CREATE TRIGGER temp_plugin_dev_map_delete AFTER DELETE ON temp_plugin_dev_map FOR EACH ROW
BEGIN
    @use deleteKitRows PLUGIN_NAME = OLD.PLUGIN_NAME AND TEMP_NAME = OLD.TEMP_NAME
END;

CREATE TRIGGER temp_plugin_fes_dev_map_delete AFTER DELETE ON temp_plugin_fes_dev_map FOR EACH ROW
BEGIN
    @each group
        UPDATE ${map} SET
            @each groupComponent
                ${kitColumn} = '',
            @end
            FES_TEMP_NAME = ''
        WHERE PLUGIN_NAME = OLD.PLUGIN_NAME AND TEMP_NAME = OLD.TEMP_NAME
            AND FES_TEMP_NAME IN (OLD.FES_TEMP_NAME, '');
    @end
END;
