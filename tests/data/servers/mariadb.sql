-- What the tests find on the MariaDB server. The accounts exist only in that throw-away server.
SET NAMES utf8mb4;
CREATE DATABASE shop CHARACTER SET utf8mb4;
CREATE USER designer@'127.0.0.1' IDENTIFIED BY '口令=42';
GRANT ALL ON shop.* TO designer@'127.0.0.1';
-- Blanks at both ends belong to this one's password.
CREATE USER spaced@'127.0.0.1' IDENTIFIED BY ' 两端 有空格 ';
GRANT ALL ON shop.* TO spaced@'127.0.0.1';
USE shop;
CREATE TABLE 订单 (编号 INT, 客户 VARCHAR(40), 金额 DECIMAL(9, 2), 已付 BOOLEAN, 日期 DATETIME, 照片 BLOB);
INSERT INTO 订单 VALUES (1, '张三', 12.5, TRUE, '2024-03-01 08:30:00', NULL), (2, '李四', 7, FALSE, '2024-03-02', NULL);
CREATE TABLE kinds (big BIGINT, nine DECIMAL(9, 0), unsigned_ten DECIMAL(10, 0) UNSIGNED, ten DECIMAL(10, 0),
                    tiny TINYINT, flag BIT(1), bits BIT(9), note TEXT, raw VARBINARY(8), at TIME, ratio DOUBLE);
CREATE PROCEDURE list_orders() SELECT 编号, 客户 FROM 订单;

-- Discovery sees only columns, so this one tells the number of rows in its name.
DELIMITER //
CREATE PROCEDURE name_count_of_kinds()
BEGIN
    SET @counted = (SELECT COUNT(*) FROM kinds);
    EXECUTE IMMEDIATE CONCAT('SELECT 编号 AS rows', @counted, ' FROM 订单');
END//
