-- What the tests find behind the OLE DB provider for ODBC.
CREATE TABLE orders (id INTEGER, customer VARCHAR(40), amount DOUBLE, placed TIMESTAMP, note TEXT, photo BLOB);
INSERT INTO orders VALUES (1, 'Ada', 12.5, '2024-03-01 08:30:00', 'first', x'00ff');
