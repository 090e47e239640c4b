-- The example data connection "demo": a few related tables and a view.
-- A column's trailing comment is its caption.
CREATE TABLE customers (
    id INTEGER PRIMARY KEY AUTOINCREMENT, -- 客户编号
    name VARCHAR(100) NOT NULL,            -- 客户名称
    city VARCHAR(50),                      -- 所在城市
    created DATETIME                       -- 创建时间
);

CREATE TABLE orders (
    order_no VARCHAR(32) PRIMARY KEY,      -- 订单号
    customer_id INTEGER NOT NULL REFERENCES customers(id), -- 客户编号
    order_date DATE,                       -- 下单日期
    amount DECIMAL(12,2),                  -- 金额
    paid BIT,                              -- 是否付款
    remark TEXT                            -- 备注
);

CREATE TABLE order_lines (
    order_no VARCHAR(32) NOT NULL REFERENCES orders(order_no), -- 订单号
    line_no INTEGER NOT NULL,              -- 行号
    product VARCHAR(100),                  -- 商品
    quantity INTEGER,                      -- 数量
    price DECIMAL(12,2),                   -- 单价
    PRIMARY KEY (order_no, line_no)
);

-- SQLite keeps the statement as written, so a view's select items carry
-- their captions the same way.
CREATE VIEW order_totals AS
    SELECT
        o.order_no,                         -- 订单号
        c.name AS customer_name,            -- 客户名称
        o.order_date,                       -- 下单日期
        o.amount                            -- 金额
    FROM orders o JOIN customers c ON c.id = o.customer_id;

INSERT INTO customers (name, city, created) VALUES ('华东贸易', '上海', '2026-01-05 09:30:00');
INSERT INTO customers (name, city, created) VALUES ('北方物流', '天津', '2026-02-11 14:00:00');
INSERT INTO orders VALUES ('SO-0001', 1, '2026-03-01', 1280.50, 1, '首单');
INSERT INTO orders VALUES ('SO-0002', 2, '2026-03-04', 860.00, 0, NULL);
INSERT INTO order_lines VALUES ('SO-0001', 1, '办公椅', 4, 320.125);
INSERT INTO order_lines VALUES ('SO-0002', 1, '文件柜', 2, 430.00);
