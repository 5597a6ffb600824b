-- The tags of locations and subsystems begin other tags: they contain neither "." nor "_".
INSERT INTO sys_model_location_info (LOCATION_ID, TAG_NAME, DESCRIPTION) VALUES
    (1, 'STA', '东郊变电站'),
    (2, 'STB', '西郊变电站');

-- Subsystems 1 to 3 are the platform's own and hold no devices.
INSERT INTO sys_model_sub_system_info (SUB_SYSTEM_ID, TAG_NAME, DESCRIPTION) VALUES
    (1, 'SYS', '系统平台'),
    (2, 'COMM', '通信管理'),
    (3, 'PUB', '公共服务'),
    (4, 'POWER', '电力监控'),
    (5, 'ENV', '环境监控');

INSERT INTO fes_dev_type_def (DEV_TYPE_ID, DEV_TYPE_DESC, SUB_SYSTEM) VALUES
    (1, '保护测控装置', 4),
    (2, '电能表', 4),
    (3, '变压器', 4),
    (4, '开关柜', 4),
    (5, '直流屏', 4),
    (6, '空调', 5),
    (7, '温湿度传感器', 5);

INSERT INTO dict_point_type_for_point_add
    (ENTRY_NO, TYPE_NAME, SHORT_NAME, DESCRIPTION, POINT_TYPE, POINT_CLASS, UNIT_ID, IS_SAMPLE, IS_STATISTICS, ALARM_PRIORITY, IS_CONTROL) VALUES
    (101, '模拟量类型', 'IA', 'A相电流', 1, 1, 1, 1, 1, 3, 0),
    (102, '模拟量类型', 'IB', 'B相电流', 1, 1, 1, 1, 1, 3, 0),
    (103, '模拟量类型', 'IC', 'C相电流', 1, 1, 1, 1, 1, 3, 0),
    (104, '模拟量类型', 'I0', '零序电流', 1, 1, 1, 1, 0, 3, 0),
    (105, '模拟量类型', 'UA', 'A相电压', 1, 2, 3, 1, 1, 3, 0),
    (106, '模拟量类型', 'UB', 'B相电压', 1, 2, 3, 1, 1, 3, 0),
    (107, '模拟量类型', 'UC', 'C相电压', 1, 2, 3, 1, 1, 3, 0),
    (108, '模拟量类型', 'UAB', 'AB线电压', 1, 2, 3, 1, 1, 3, 0),
    (109, '模拟量类型', 'UBC', 'BC线电压', 1, 2, 3, 1, 1, 3, 0),
    (110, '模拟量类型', 'UCA', 'CA线电压', 1, 2, 3, 1, 1, 3, 0),
    (111, '模拟量类型', 'P', '有功功率', 1, 3, 19, 1, 1, 3, 0),
    (112, '模拟量类型', 'Q', '无功功率', 1, 4, 20, 1, 1, 3, 0),
    (113, '模拟量类型', 'S', '视在功率', 1, 5, 21, 1, 0, 3, 0),
    (114, '模拟量类型', 'PF', '功率因数', 1, 6, 0, 1, 0, 5, 0),
    (115, '模拟量类型', 'F', '频率', 1, 7, 7, 1, 0, 3, 0),
    (116, '模拟量类型', 'OIL_TEMP', '油温', 2, 8, 8, 1, 1, 2, 0),
    (117, '模拟量类型', 'WINDING_TEMP', '绕组温度', 2, 8, 8, 1, 1, 2, 0),
    (118, '模拟量类型', 'TEMP_SET', '温度设定值', 2, 8, 8, 0, 0, 5, 1),
    (301, '累计量类型', 'EP', '正向有功电度', 6, 9, 16, 1, 1, 5, 0),
    (302, '累计量类型', 'EP_REV', '反向有功电度', 6, 9, 16, 1, 1, 5, 0),
    (303, '累计量类型', 'EQ', '正向无功电度', 6, 9, 17, 1, 1, 5, 0),
    (304, '累计量类型', 'EQ_REV', '反向无功电度', 6, 9, 17, 1, 1, 5, 0),
    (305, '累计量类型', 'CB_COUNT', '断路器动作次数', 5, 0, 14, 0, 0, 5, 0),
    (306, '累计量类型', 'RUN_HOURS', '累计运行时间', 5, 0, 15, 0, 0, 5, 0);

INSERT INTO dict_point_type_for_point_add
    (ENTRY_NO, TYPE_NAME, SHORT_NAME, DESCRIPTION, POINT_TYPE, POINT_CLASS, STATE_TEXT_NAME, VALUE_NUM, ALARM_PRIORITY, IS_CONTROL, CTRL_ACT_NAME, OFFSET_NUM) VALUES
    (201, '数字量类型', 'CB', '断路器位置', 3, 10, 'DOUBLE_POSITION', 2, 4, 1, 'OPEN_CLOSE', 2),
    (202, '数字量类型', 'DS', '隔离开关位置', 3, 10, 'DOUBLE_POSITION', 2, 4, 1, 'OPEN_CLOSE', 2),
    (203, '数字量类型', 'ES', '接地刀闸位置', 3, 10, 'OPEN_CLOSED', 1, 4, 0, 'OPEN_CLOSE', 1),
    (204, '数字量类型', 'REMOTE', '远方/就地', 5, 10, 'LOCAL_REMOTE', 1, 5, 0, 'OPEN_CLOSE', 1),
    (205, '数字量类型', 'SPRING', '弹簧未储能', 5, 12, 'NORMAL_ALARM', 1, 2, 0, 'OPEN_CLOSE', 1),
    (206, '数字量类型', 'CIRCUIT_FAULT', '控制回路断线', 5, 12, 'NORMAL_ALARM', 1, 2, 0, 'OPEN_CLOSE', 1),
    (207, '数字量类型', 'TRIP', '事故总信号', 4, 11, 'RESET_TRIP', 1, 1, 1, 'RESET', 1),
    (208, '数字量类型', 'OC_TRIP', '过流保护动作', 4, 11, 'RESET_TRIP', 1, 1, 0, 'OPEN_CLOSE', 1),
    (209, '数字量类型', 'EF_TRIP', '零序保护动作', 4, 11, 'RESET_TRIP', 1, 1, 0, 'OPEN_CLOSE', 1),
    (210, '数字量类型', 'GAS_TRIP', '重瓦斯跳闸', 4, 11, 'RESET_TRIP', 1, 1, 0, 'OPEN_CLOSE', 1),
    (211, '数字量类型', 'RECLOSE', '重合闸投退', 5, 0, 'OFF_ON', 1, 5, 1, 'OFF_ON', 1),
    (212, '数字量类型', 'FAN', '风机运行', 5, 0, 'STOP_RUN', 1, 5, 1, 'STOP_START', 1),
    (213, '数字量类型', 'COMM_FAULT', '通信中断', 5, 12, 'NORMAL_ALARM', 1, 2, 0, 'OPEN_CLOSE', 1),
    (401, '混合量类型', 'TAP', '有载调压档位', 5, 13, 'NUMBER', 1, 4, 1, 'LOWER_RAISE', 1),
    (402, '混合量类型', 'ZONE', '当前定值区', 5, 0, 'NUMBER', 1, 5, 1, 'SET', 1),
    (403, '混合量类型', 'MODE', '运行模式', 5, 0, 'NUMBER', 1, 5, 1, 'SET', 1),
    (404, '混合量类型', 'FAULT_CODE', '故障代码', 5, 12, 'NUMBER', 1, 2, 0, 'SET', 1);
