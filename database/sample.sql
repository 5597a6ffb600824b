-- A 10 kV substation: a feeder bay, ready as a kit and built twice, and a transformer, whose two
-- templates wait to be paired.

----------------------------------------------------------------------------------------------------
-- Back-end templates

INSERT INTO dev_temp_def (TAG_NAME, DESCRIPTION, DEV_TYPE_ID, DEV_TEMP_GRP) VALUES
    ('FEEDER', '10kV馈线间隔', 4, '10kV'),
    ('TRANSFORMER', '主变压器', 3, '主变');

INSERT INTO accuml_temp_define (DEV_TP_NAME, TAG_NAME, DESCRIPTION, SEQ_NO, POINT_CLASS, POINT_SORT, UNIT_ID, IS_SAMPLE) VALUES
    ('FEEDER', 'FEEDER.EP', '正向有功电度', 1, 6, 9, 16, 1),
    ('FEEDER', 'FEEDER.EQ', '正向无功电度', 2, 6, 9, 17, 1),
    ('TRANSFORMER', 'TRANSFORMER.EP', '正向有功电度', 1, 6, 9, 16, 1);

INSERT INTO analog_temp_define (DEV_TP_NAME, TAG_NAME, DESCRIPTION, SEQ_NO, POINT_CLASS, POINT_SORT, UNIT_ID, IS_SAMPLE, IS_CONTROL,
                                IS_LIMIT, LIMIT_NUM, LIMIT_UP1, LIMIT_LOW1, LIMIT_UP2, LIMIT_LOW2, ALARM_PRIORITY) VALUES
    ('FEEDER', 'FEEDER.IA', 'A相电流', 1, 1, 1, 1, 1, 0, 1, 1, 600, 0, 0, 0, 3),
    ('FEEDER', 'FEEDER.IB', 'B相电流', 2, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 5),
    ('FEEDER', 'FEEDER.IC', 'C相电流', 3, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 5),
    ('FEEDER', 'FEEDER.UAB', 'AB线电压', 4, 1, 2, 4, 1, 0, 1, 2, 10.7, 9.3, 11.5, 8.5, 3),
    ('FEEDER', 'FEEDER.P', '有功功率', 5, 1, 3, 19, 1, 0, 0, 1, 0, 0, 0, 0, 5),
    ('FEEDER', 'FEEDER.Q', '无功功率', 6, 1, 4, 20, 1, 0, 0, 1, 0, 0, 0, 0, 5),
    ('FEEDER', 'FEEDER.LOAD_LIMIT', '负荷限值', 7, 1, 3, 19, 0, 1, 0, 1, 0, 0, 0, 0, 5),
    ('TRANSFORMER', 'TRANSFORMER.IH', '高压侧电流', 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 5),
    ('TRANSFORMER', 'TRANSFORMER.OIL_TEMP', '油温', 2, 2, 8, 8, 1, 0, 1, 1, 85, -20, 0, 0, 2),
    ('TRANSFORMER', 'TRANSFORMER.FAN_TEMP', '风机启动温度', 3, 2, 8, 8, 0, 1, 0, 1, 0, 0, 0, 0, 5);

INSERT INTO digital_temp_define (DEV_TP_NAME, TAG_NAME, DESCRIPTION, SEQ_NO, POINT_CLASS, POINT_SORT, STATE_TEXT_NAME, VALUE_NUM,
                                 ALARM_PRIORITY, IS_CONTROL, CTRL_ACT_NAME, OFFSET_NUM) VALUES
    ('FEEDER', 'FEEDER.CB', '断路器位置', 1, 3, 10, 'DOUBLE_POSITION', 2, 4, 1, 'OPEN_CLOSE', 2),
    ('FEEDER', 'FEEDER.ES', '接地刀闸位置', 2, 3, 10, 'OPEN_CLOSED', 1, 4, 0, 'OPEN_CLOSE', 1),
    ('FEEDER', 'FEEDER.REMOTE', '远方/就地', 3, 5, 10, 'LOCAL_REMOTE', 1, 5, 0, 'OPEN_CLOSE', 1),
    ('FEEDER', 'FEEDER.OC_TRIP', '过流保护动作', 4, 4, 11, 'RESET_TRIP', 1, 1, 0, 'OPEN_CLOSE', 1),
    ('TRANSFORMER', 'TRANSFORMER.GAS_TRIP', '重瓦斯跳闸', 1, 4, 11, 'RESET_TRIP', 1, 1, 0, 'OPEN_CLOSE', 1),
    ('TRANSFORMER', 'TRANSFORMER.FAN', '风机运行', 2, 5, 0, 'STOP_RUN', 1, 5, 1, 'STOP_START', 1);

INSERT INTO mix_temp_define (DEV_TP_NAME, TAG_NAME, DESCRIPTION, SEQ_NO, POINT_CLASS, POINT_SORT, IS_CONTROL, CTRL_ACT_NAME, RANGE_LOW, RANGE_UP) VALUES
    ('FEEDER', 'FEEDER.ZONE', '当前定值区', 1, 5, 0, 1, 'SET', 0, 15),
    ('TRANSFORMER', 'TRANSFORMER.TAP', '有载调压档位', 1, 5, 13, 1, 'LOWER_RAISE', 1, 17);

----------------------------------------------------------------------------------------------------
-- Front-end templates

INSERT INTO fes_dev_temp_def (TAG_NAME, DESCRIPTION, DEV_TYPE_ID) VALUES
    ('FEEDER_RELAY', '馈线保护测控装置', 1),
    ('TRANSFORMER_UNIT', '主变测控装置', 1);

INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, POINT_TYPE, SEQ_NO, TAG_NAME, DESCRIPTION, RATIO, RES_PARA_INT2) VALUES
    ('FEEDER_RELAY', 0, 0, 'FEEDER_RELAY.EP', '正向有功电度', 0.1, 200),
    ('FEEDER_RELAY', 0, 1, 'FEEDER_RELAY.EQ', '正向无功电度', 0.1, 202),
    ('FEEDER_RELAY', 1, 0, 'FEEDER_RELAY.IA', 'A相电流', 0.1, 0),
    ('FEEDER_RELAY', 1, 1, 'FEEDER_RELAY.IB', 'B相电流', 0.1, 1),
    ('FEEDER_RELAY', 1, 2, 'FEEDER_RELAY.IC', 'C相电流', 0.1, 2),
    ('FEEDER_RELAY', 1, 3, 'FEEDER_RELAY.UAB', 'AB线电压', 0.01, 3),
    ('FEEDER_RELAY', 1, 4, 'FEEDER_RELAY.P', '有功功率', 1, 4),
    ('FEEDER_RELAY', 1, 5, 'FEEDER_RELAY.Q', '无功功率', 1, 5),
    ('FEEDER_RELAY', 1, 6, 'FEEDER_RELAY.LOAD_LIMIT', '负荷限值', 1, 6),
    ('FEEDER_RELAY', 1, 7, 'FEEDER_RELAY.F', '频率', 0.01, 7),
    ('FEEDER_RELAY', 2, 0, 'FEEDER_RELAY.CB_OPENED', '断路器分位', 1, 0),
    ('FEEDER_RELAY', 2, 1, 'FEEDER_RELAY.CB_CLOSED', '断路器合位', 1, 1),
    ('FEEDER_RELAY', 2, 2, 'FEEDER_RELAY.ES_CLOSED', '接地刀闸合位', 1, 2),
    ('FEEDER_RELAY', 2, 3, 'FEEDER_RELAY.REMOTE', '远方位置', 1, 3),
    ('FEEDER_RELAY', 2, 4, 'FEEDER_RELAY.OC_TRIP', '过流保护动作', 1, 4),
    ('FEEDER_RELAY', 3, 0, 'FEEDER_RELAY.ZONE', '当前定值区', 1, 100),
    ('FEEDER_RELAY', 4, 0, 'FEEDER_RELAY.LOAD_LIMIT_SET', '负荷限值设定', 1, 300),
    ('FEEDER_RELAY', 5, 0, 'FEEDER_RELAY.CB_OPEN', '断路器分闸', 1, 0),
    ('FEEDER_RELAY', 5, 1, 'FEEDER_RELAY.CB_CLOSE', '断路器合闸', 1, 1),
    ('FEEDER_RELAY', 6, 0, 'FEEDER_RELAY.ZONE_SET', '切换定值区', 1, 310),
    ('TRANSFORMER_UNIT', 0, 0, 'TRANSFORMER_UNIT.EP', '正向有功电度', 1, 200),
    ('TRANSFORMER_UNIT', 1, 0, 'TRANSFORMER_UNIT.IH', '高压侧电流', 0.1, 0),
    ('TRANSFORMER_UNIT', 1, 1, 'TRANSFORMER_UNIT.T_OIL', '油温', 0.1, 1),
    ('TRANSFORMER_UNIT', 1, 2, 'TRANSFORMER_UNIT.FAN_TEMP', '风机启动温度', 0.1, 2),
    ('TRANSFORMER_UNIT', 2, 0, 'TRANSFORMER_UNIT.GAS_TRIP', '重瓦斯跳闸', 1, 0),
    ('TRANSFORMER_UNIT', 2, 1, 'TRANSFORMER_UNIT.FAN_RUNNING', '风机运行', 1, 1),
    ('TRANSFORMER_UNIT', 3, 0, 'TRANSFORMER_UNIT.TAP', '档位', 1, 100),
    ('TRANSFORMER_UNIT', 4, 0, 'TRANSFORMER_UNIT.FAN_TEMP_SET', '风机启动温度设定', 0.1, 300),
    ('TRANSFORMER_UNIT', 5, 0, 'TRANSFORMER_UNIT.FAN_SWITCH', '风机启停', 1, 0),
    ('TRANSFORMER_UNIT', 6, 0, 'TRANSFORMER_UNIT.TAP_SET', '调档', 1, 310);

INSERT INTO fes_const_temp (DEV_TP_NAME, SEQ_NO, TAG_NAME, DESCRIPTION, UNIT_ID, VALUE, VALUE_DEFAULT, VALUE_MIN, VALUE_MAX) VALUES
    ('FEEDER_RELAY', 0, 'FEEDER_RELAY.OC_CURRENT', '过流定值', 1, 5, 5, 0.1, 100),
    ('FEEDER_RELAY', 1, 'FEEDER_RELAY.OC_DELAY', '过流时限', 10, 0.5, 0.5, 0, 60),
    ('TRANSFORMER_UNIT', 0, 'TRANSFORMER_UNIT.OVERLOAD', '过负荷定值', 1, 4, 4, 0.1, 100);

INSERT INTO fes_data_block_temp (DEV_TP_NAME, BLOCK_ID, TAG_NAME, DESCRIPTION, FUNC_CODE, STAR_ADDR, DATA_LEN, DATA_FARME_TYPE) VALUES
    ('FEEDER_RELAY', 1, 'FEEDER_RELAY.MEASURE', '遥测块', 4, 0, 8, 2),
    ('FEEDER_RELAY', 2, 'FEEDER_RELAY.STATE', '遥信块', 2, 0, 5, 0),
    ('TRANSFORMER_UNIT', 1, 'TRANSFORMER_UNIT.MEASURE', '遥测块', 4, 0, 3, 2);

----------------------------------------------------------------------------------------------------
-- The feeder's kit

INSERT INTO temp_plugin (TAG_NAME, DESCRIPTION) VALUES ('FEEDER_KIT', '10kV馈线套件');
INSERT INTO temp_plugin_dev_map (PLUGIN_NAME, TEMP_NAME) VALUES ('FEEDER_KIT', 'FEEDER');
INSERT INTO temp_plugin_fes_dev_map (PLUGIN_NAME, TEMP_NAME, FES_TEMP_NAME) VALUES ('FEEDER_KIT', 'FEEDER', 'FEEDER_RELAY');

@each group
    UPDATE ${map} SET FES_TEMP_NAME = 'FEEDER_RELAY', ${firstInput} = TEMP_POINT_NAME;
@end
UPDATE temp_plugin_point_map_ana SET FES_TEMP_OUT_NAME = 'LOAD_LIMIT_SET' WHERE TEMP_POINT_NAME = 'LOAD_LIMIT';
UPDATE temp_plugin_point_map_mix SET FES_TEMP_OUT_NAME = 'ZONE_SET' WHERE TEMP_POINT_NAME = 'ZONE';
UPDATE temp_plugin_point_map_dig SET FES_TEMP_POINT_NAME1 = 'ES_CLOSED' WHERE TEMP_POINT_NAME = 'ES';
UPDATE temp_plugin_point_map_dig
SET FES_TEMP_POINT_NAME1 = 'CB_OPENED', FES_TEMP_POINT_NAME2 = 'CB_CLOSED',
    FES_TEMP_OUT_NAME1 = 'CB_OPEN', FES_TEMP_OUT_NAME2 = 'CB_CLOSE'
WHERE TEMP_POINT_NAME = 'CB';

----------------------------------------------------------------------------------------------------
-- Two feeders on one RTU, as instantiating the kit makes them

INSERT INTO fes_channel_para (TAG_NAME, CHAN_NAME, DESCRIPTION, CHAN_NO) VALUES
    ('STA.POWER.CH1', 'CH1', '10kV开关室通道', 0);
INSERT INTO fes_rtu_para (TAG_NAME, RTU_NAME, DESCRIPTION, RTU_NO, CHAN_TAG, CHAN_NO) VALUES
    ('STA.POWER.CH1.RTU1', 'RTU1', '10kV通信管理机', 0, 'STA.POWER.CH1', 0);
INSERT INTO dev_group (TAG_NAME, DESCRIPTION, DEV_GROUP_NO, RTU_NO) VALUES
    ('STA.F1', '1号馈线', 1, 0),
    ('STA.F2', '2号馈线', 2, 0);
INSERT INTO dev_info (TAG_NAME, DESCRIPTION, GROUP_TAG_NAME, DEV_TP_NAME, DEV_TYPE) VALUES
    ('STA.F1_FEEDER', '1号馈线间隔', 'STA.F1', 'FEEDER', 4),
    ('STA.F2_FEEDER', '2号馈线间隔', 'STA.F2', 'FEEDER', 4);
INSERT INTO fes_dev_info (TAG_NAME, DEV_NAME, DEV_DESC, RTU_TAG, RTU_NO, DEV_TP_NAME) VALUES
    ('STA.POWER.CH1.RTU1.F1', 'F1', '1号馈线保护', 'STA.POWER.CH1.RTU1', 0, 'FEEDER_RELAY'),
    ('STA.POWER.CH1.RTU1.F2', 'F2', '2号馈线保护', 'STA.POWER.CH1.RTU1', 0, 'FEEDER_RELAY');

@each group
    UPDATE ${point} SET RTU_TAG = 'STA.POWER.CH1.RTU1';
@end
@each pointKind
    @each deviceComponent
        UPDATE ${side} SET ${numberColumn} = coalesce((
            SELECT f.DOT_NO FROM ${map} m, ${instance} f, fes_dev_info d
            WHERE concat(m.TEMP_NAME, '.', m.TEMP_POINT_NAME) = ${side}.POINT_TP_NAME
                AND f.${link} = concat(m.FES_TEMP_NAME, '.', m.${kitColumn}) AND f.DEV_TAG = d.TAG_NAME
                AND ${side}.${key} = concat('${keyPrefix}STA.', d.DEV_NAME, '_', ${side}.POINT_TP_NAME)), -1);
    @end
@end
